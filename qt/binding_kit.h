// What the binding files share (internal to the front end): how a control's alignment reads
// in Qt, and the factory of each family of bindings.
#pragma once

#include <memory>

#include "qt/front_end.h"

namespace qt {

// Left-justified text starts where reading starts (the right edge in a right-to-left control,
// as Qt mirrors AlignLeft there); right-justified text keeps to the right edge.
inline Qt::Alignment ToQAlign(ui::TAlignment a) {
  switch (a) {
    case ui::TAlignment::taCenter: return Qt::AlignHCenter;
    case ui::TAlignment::taRightJustify: return Qt::AlignRight | Qt::AlignAbsolute;
    case ui::TAlignment::taLeftJustify: return Qt::AlignLeft;
  }
  return Qt::AlignLeft;
}

// Runs now what the widget left for the next turn of the event loop on timers of no delay (an
// item view lays out its rows and takes new column widths so), so that what it changes is
// painted in the same pass as the rest of the window.
void RunDueTimers(QObject* widget);

// The factories of the kinds' bindings, one per family; MakeBinding picks the family by the
// control's kind, a family's factory the binding (nothing for a kind not of its family).

// Panel, label, edit box, gauge, shape and image (simple_bindings.cpp).
std::unique_ptr<Binding> MakeSimpleBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// Push button, check box, radio button and radio group (button_bindings.cpp).
std::unique_ptr<Binding> MakeButtonBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// List box (list_binding.cpp).
std::unique_ptr<Binding> MakeListBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// String grid (grid_binding.cpp).
std::unique_ptr<Binding> MakeGridBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// Rich edit (rich_edit_binding.cpp).
std::unique_ptr<Binding> MakeRichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

}  // namespace qt
