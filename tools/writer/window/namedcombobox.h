#pragma once

#include <QComboBox>

namespace writer {

// A combo box that a screen reader calls by its name ("Code page") and whose choice is its
// value, read on Linux as the box's text. Qt's own accessible combo box gives its current text
// as the name on Linux, so a reader said "1252 (Western European)" and never what the box is
// for. What the box offers and does is QComboBox's.
class NamedComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit NamedComboBox(QWidget* parent = nullptr);
};

}  // namespace writer
