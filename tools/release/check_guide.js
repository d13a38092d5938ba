// Injected into a copy of the guide by tools/release.sh: once the page has
// loaded, writes what a reader would notice into the page, where the
// browser's dump of the page shows it.
addEventListener("load", () => {
  const width = document.documentElement.clientWidth;
  const text = document.body.innerText;
  const check = {
    pictures: document.images.length,
    broken: [...document.images].filter((i) => !i.complete || i.naturalWidth === 0).map((i) => i.alt),
    wide: [...document.querySelectorAll("body *")]
      .filter((e) => e.getBoundingClientRect().right > width + 0.5)
      .map((e) => e.tagName + " " + (e.textContent || e.alt || "").slice(0, 30)),
    pageWidth: document.documentElement.scrollWidth,
    windowWidth: width,
    height: document.documentElement.scrollHeight,
    han: (text.match(/[\u4e00-\u9fff]/g) || []).length,
    latin: (text.match(/[A-Za-z]/g) || []).length,
    lang: document.documentElement.lang,
  };
  const out = document.createElement("pre");
  out.id = "guide-check";
  out.textContent = JSON.stringify(check);
  document.body.appendChild(out);
});
