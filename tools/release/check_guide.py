#!/usr/bin/env python3
"""Opens the user guide in headless Chromium as a reader would and fails
when a picture does not show, something is wider than the page, or the
text is not Chinese; then takes a picture of the whole page to look at.

    check_guide.py GUIDE.html SCREENSHOT.png
"""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
WIDTHS = (1280, 800)  # a desktop browser, and a narrow window


def chromium(profile, *arguments):
    command = ["chromium", "--headless", "--no-sandbox", "--disable-gpu", "--no-first-run",
               "--disable-background-networking", "--disable-component-update", "--disable-sync",
               "--hide-scrollbars", "--user-data-dir=" + profile, *arguments]
    return subprocess.run(command, check=True, capture_output=True, text=True, timeout=120).stdout


def main(argv):
    if len(argv) != 3:
        sys.exit("usage: check_guide.py GUIDE.html SCREENSHOT.png")
    guide, screenshot = os.path.abspath(argv[1]), os.path.abspath(argv[2])
    with open(guide, encoding="utf-8") as f:
        page = f.read()
    with open(os.path.join(HERE, "check_guide.js"), encoding="utf-8") as f:
        script = f.read()
    work = tempfile.mkdtemp(prefix="pelvane-guide-")
    try:
        probe = os.path.join(work, "probe.html")
        with open(probe, "w", encoding="utf-8") as f:
            f.write(page.replace("</body>", "<script>" + script + "</script></body>"))
        faults, height = [], 0
        for width in WIDTHS:
            dom = chromium(os.path.join(work, "profile-%d" % width), "--window-size=%d,900" % width,
                           "--virtual-time-budget=10000", "--dump-dom", "file://" + probe)
            found = re.search(r'<pre id="guide-check">(.*?)</pre>', dom, re.S)
            if not found:
                sys.exit("guide: the browser did not finish the page at width %d" % width)
            check = json.loads(found.group(1).replace("&quot;", '"').replace("&amp;", "&")
                               .replace("&lt;", "<").replace("&gt;", ">"))
            print("guide at %d px: %s" % (width, json.dumps(check, ensure_ascii=False)))
            if check["pictures"] == 0 or check["broken"]:
                faults.append("%d px: pictures not shown: %s" % (width, check["broken"] or "none at all"))
            if check["wide"] or check["pageWidth"] > check["windowWidth"]:
                faults.append("%d px: wider than the page: %s" % (width, check["wide"][:5]))
            if check["lang"] != "zh-CN" or check["han"] < 4 * check["latin"]:
                faults.append("%d px: the text is not mostly Chinese (%d Chinese, %d Latin letters)" %
                              (width, check["han"], check["latin"]))
            if width == WIDTHS[0]:
                height = check["height"]
        if faults:
            sys.exit("guide: " + "; ".join(faults))
        chromium(os.path.join(work, "profile-shot"), "--window-size=%d,%d" % (WIDTHS[0], height),
                 "--virtual-time-budget=10000", "--screenshot=" + screenshot, "file://" + guide)
        print("guide: looked at in the browser; the whole page is %s" % screenshot)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main(sys.argv)
