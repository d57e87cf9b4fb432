// Colours, fonts, keys and shortcut texts between the ui layer and Qt (convert.cpp).
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <string>

#include "ui/types.h"

class QKeyEvent;

namespace qt {

inline QString Q(const std::u16string& s) { return QString(reinterpret_cast<const QChar*>(s.data()), static_cast<qsizetype>(s.size())); }
inline std::u16string U(const QString& s) { return std::u16string(reinterpret_cast<const char16_t*>(s.utf16()), static_cast<size_t>(s.size())); }
QColor ToQColor(ui::TColor c);
// The font for a Windows font description: an installed family with Arabic coverage in place
// of the Windows family, the pixel height, the style bits.
QFont MapFont(const ui::TFont& f);
QString MapFamily(const std::u16string& windowsName);
// Gives the mapped families' missing Latin letters and signs one face of their own.
void UseOneLatinFace();
// The Shift, Ctrl and Alt of a key or mouse event.
ui::TShiftState ToShiftState(Qt::KeyboardModifiers m);
// Windows virtual key and shift state of a Qt key event; false for keys with no code.
bool ToVirtualKey(const QKeyEvent* e, ui::Word& key, ui::TShiftState& shift);
// The character a key event types, as the classic library delivers it (Enter #13,
// Ctrl+Enter #10, Esc #27, Backspace #8, Ctrl+letter #1..#26); 0 for none (Tab, Alt+key).
char16_t KeyChar(const QKeyEvent* e);
// "Ctrl+F12", "Alt+F4", "F6".
QString ShortCutText(ui::TShortCut sc);
// A caption (of a menu, a button, a box) as written: an "&" in it is shown, and marks no key.
inline QString AsWritten(const std::u16string& caption) { return Q(caption).replace("&", "&&"); }

}  // namespace qt
