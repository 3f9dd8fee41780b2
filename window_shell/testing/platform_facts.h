#pragma once

// What the windows do differently per platform, as the tests expect it: written here for each
// platform (platform_facts_posix.cpp, platform_facts_windows.cpp), apart from the code that does
// it (window_shell/platform_*.cpp).

#include <QDir>

namespace window_shell::fixture {

// The folder the save dialog starts in: the root of drive C on Windows, the home folder
// elsewhere.
QDir ExpectedInitialSaveFolder();

}  // namespace window_shell::fixture
