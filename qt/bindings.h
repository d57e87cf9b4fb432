// The widget of each kind of control (internal to the front end).
#pragma once

#include <memory>

#include "qt/front_end.h"

namespace qt {

// Creates the widget of a control as a child of `parent` and binds it.
std::unique_ptr<Binding> MakeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

}  // namespace qt
