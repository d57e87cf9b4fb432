// What the binding files share (internal to the front end): how a control's alignment reads
// in Qt, and the factory of each kind's binding, from which MakeBinding picks by the kind.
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

// Panel, label, edit box, gauge, shape and image (simple_bindings.cpp).
std::unique_ptr<Binding> MakePanelBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeLabelBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeGaugeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeShapeBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeImageBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// Push button, check box, radio button and radio group (button_bindings.cpp).
std::unique_ptr<Binding> MakeButtonBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeCheckBoxBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeRadioButtonBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);
std::unique_ptr<Binding> MakeRadioGroupBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// List box (list_binding.cpp).
std::unique_ptr<Binding> MakeListBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// String grid (grid_binding.cpp).
std::unique_ptr<Binding> MakeGridBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

// Rich edit (rich_edit_binding.cpp).
std::unique_ptr<Binding> MakeRichEditBinding(FrontEnd& fe, ui::Control& c, QWidget* parent);

}  // namespace qt
