#pragma once

// Enter moves the focus to the next control like Tab, except on buttons
// (they are pressed) and in multi-line text boxes (they take the new line).
// A widget may opt out with the dynamic property "enterPressiona" = true
// (Enter then reaches the widget itself, as on buttons).

class QWidget;

void instalarEnterComoTab(QWidget *janela);
