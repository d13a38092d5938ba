// Comparing and merging two versions of a settings file key by key, as a
// reader sees them (the first section and key of each name, values as read).
#pragma once

#include "core/ini_document.h"
#include "core/settings_change.h"

namespace pelvane {

// The keys whose value differs between the two versions, added and removed
// keys included.
SettingsChange ChangedKeys(const IniDocument& before, const IniDocument& after, ChangeOrigin origin);

// `ours` was made from `base` by this program and is not on disk yet;
// `theirs` is what someone else wrote over `base` meanwhile. The result is
// `theirs` with every key this program changed, added or removed since
// `base` applied to it: a key changed on both sides keeps the program's
// value.
IniDocument MergeKeys(const IniDocument& base, const IniDocument& ours, const IniDocument& theirs);

}  // namespace pelvane
