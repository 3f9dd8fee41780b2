#include "window_shell/testing/platform_facts.h"

QDir window_shell::fixture::ExpectedInitialSaveFolder() { return QDir::home(); }
