#pragma once

#include <QString>

class QAction;
class QToolButton;
class QWidget;

// The window's choice of the namespace layout its New, Open and Save use: the specified one, or
// the service layout of the files the real service sends and takes. The choice is the user's,
// made in the window and kept in the program's settings between runs (SettingsFile, platform.h).
namespace window_shell {

// The choice as the checkable action "Layout do serviço", a child of `window` named
// ServiceLayout. It starts as `settingsFile` remembers it (off when it holds no choice) and
// writes every change of it there at once, so a window made later finds it.
QAction* MakeServiceLayoutChoice(QWidget& window, const QString& settingsFile);

// A flat button bound to `action`: a check box and the action's text, checked with it; pressing
// it toggles the action.
QToolButton* MakeChoiceButton(QAction& action);

}  // namespace window_shell
