// The widget of each kind of control (internal to the front end).
#pragma once

#include <memory>

#include <QFontMetrics>
#include <QString>

#include "qt/front_end.h"

namespace qt {

// The text of a line as it fits in `width` pixels: the whole text when it fits, else its start
// and an ellipsis. Only the start of a long text is ever measured.
QString FittedText(const QString& text, const QFontMetrics& fm, int width);

// Creates the widget of a control as a child of `parent` and binds it.
std::unique_ptr<Binding> MakeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

}  // namespace qt
