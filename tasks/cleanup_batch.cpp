/*
 * Builds the cleanup batch's lines in order: echo off and a title, then del and rd commands over
 * the system drive, the Windows folder, the user profile and the given temporary folder. Only the
 * temporary folder comes from the caller. The other places stay as cmd environment variables,
 * which the batch expands when it runs.
 */
#include "tasks/cleanup_batch.h"

#include "core/settings.h"

namespace pelvane {

std::vector<std::string> CleanupBatchLines(const std::string& tmp) {
  return {
      "@echo off",
      "title Pelvane正在清除系统垃圾文件，请稍等......",
      "del /f /s /q %systemdrive%\\*.tmp",
      "del /f /s /q \"" + JoinPath(tmp, "*.*") + "\"",
      "del /f /s /q %systemdrive%\\*._mp",
      "del /f /s /q %systemdrive%\\*.log",
      "del /f /s /q %systemdrive%\\*.gid",
      "del /f /s /q %systemdrive%\\*.chk",
      "del /f /s /q %systemdrive%\\*.old",
      "del /f /s /q %systemdrive%\\recycled\\*.*",
      "del /f /s /q %windir%\\*.bak",
      "del /f /s /q %windir%\\prefetch\\*.*",
      "rd /s /q %windir%\\temp & md %windir%\\temp",
      "del /f /q %userprofile%\\cookies\\*.*",
      "del /f /q %userprofile%\\recent\\*.*",
      "del /f /s /q \"%userprofile%\\Local Settings\\Temporary Internet Files\\*.*\"",
      "del /f /s /q \"%userprofile%\\Local Settings\\Temp\\*.*\"",
      "del /f /s /q %userprofile%\\recent\\*.*",
  };
}

}  // namespace pelvane
