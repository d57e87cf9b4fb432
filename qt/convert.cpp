// Colours, fonts, keys and shortcut texts between the ui layer and Qt.
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QKeyEvent>

#include "qt/front_end.h"

namespace qt {

QColor ToQColor(ui::TColor c) {
  if (c == ui::clNone) return QColor();
  return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

namespace {

bool Installed(const QString& family) {
  static const QStringList installed = QFontDatabase::families();  // asked once: it lists every font
  return installed.contains(family);
}

}  // namespace

QString MapFamily(const std::u16string& windowsName) {
  // The Windows families of the windows, by look: serif Naskh for Times New Roman, a sans
  // serif for Arial and Tahoma. The first installed candidate wins.
  QString name = Q(windowsName).toLower();
  QStringList candidates;
  if (name.contains(u"times") || name.contains(u"traditional") || name.contains(u"simplified"))
    candidates = {"Noto Naskh Arabic", "Amiri", "Noto Sans Arabic", "DejaVu Serif"};
  else
    candidates = {"Noto Sans Arabic", "Noto Naskh Arabic", "Amiri", "DejaVu Sans"};
  for (const QString& c : candidates)
    if (Installed(c)) return c;
  return Q(windowsName);
}

void UseOneLatinFace() {
  // The Naskh face has no Latin letters and few signs: "Enter" and "F2" on the buttons, the
  // "(+)" of the search box and the "=" of the letter box come from Noto Sans, the Latin of the
  // same family of faces, before the desktop's fallbacks (which gave two different faces).
  if (Installed("Noto Naskh Arabic") && Installed("Noto Sans")) QFont::insertSubstitution("Noto Naskh Arabic", "Noto Sans");
}

QFont MapFont(const ui::TFont& f) {
  static std::map<std::u16string, QString> cache;
  auto it = cache.find(f.Name);
  if (it == cache.end()) it = cache.emplace(f.Name, MapFamily(f.Name)).first;
  QFont font(it->second);
  font.setPixelSize(f.Height > 0 ? f.Height : (f.Height < 0 ? -f.Height : 13));
  font.setBold(f.Style & ui::fsBold);
  font.setItalic(f.Style & ui::fsItalic);
  font.setUnderline(f.Style & ui::fsUnderline);
  font.setStrikeOut(f.Style & ui::fsStrikeOut);
  // Glyphs as their font draws them, unhinted, with the advances they have in print. The
  // desktop's light hinting only nudged the Arabic outlines up or down by fractions of a pixel
  // (the windows look the same side by side), and it ran each font's hinting programs on every
  // glyph at every size: a tenth of what showing the main window cost.
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

ui::TShiftState ToShiftState(Qt::KeyboardModifiers m) {
  ui::TShiftState shift = 0;
  if (m & Qt::ShiftModifier) shift |= ui::ssShift;
  if (m & Qt::ControlModifier) shift |= ui::ssCtrl;
  if (m & Qt::AltModifier) shift |= ui::ssAlt;
  return shift;
}

bool ToVirtualKey(const QKeyEvent* e, ui::Word& key, ui::TShiftState& shift) {
  Qt::KeyboardModifiers m = e->modifiers();
  shift = ToShiftState(m);
  bool keypad = m & Qt::KeypadModifier;
  int k = e->key();
  key = 0;
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) key = static_cast<ui::Word>(ui::VK_F1 + (k - Qt::Key_F1));
  else if (k >= Qt::Key_A && k <= Qt::Key_Z) key = static_cast<ui::Word>('A' + (k - Qt::Key_A));
  else if (k >= Qt::Key_0 && k <= Qt::Key_9) key = static_cast<ui::Word>((keypad ? int{ui::VK_NUMPAD0} : int{'0'}) + (k - Qt::Key_0));
  else switch (k) {
    case Qt::Key_Return: case Qt::Key_Enter: key = ui::VK_RETURN; break;
    case Qt::Key_Escape: key = ui::VK_ESCAPE; break;
    case Qt::Key_Backspace: key = ui::VK_BACK; break;
    case Qt::Key_Tab: case Qt::Key_Backtab: key = ui::VK_TAB; break;
    case Qt::Key_Space: key = ui::VK_SPACE; break;
    case Qt::Key_PageUp: key = ui::VK_PRIOR; break;
    case Qt::Key_PageDown: key = ui::VK_NEXT; break;
    case Qt::Key_End: key = ui::VK_END; break;
    case Qt::Key_Home: key = ui::VK_HOME; break;
    case Qt::Key_Left: key = ui::VK_LEFT; break;
    case Qt::Key_Up: key = ui::VK_UP; break;
    case Qt::Key_Right: key = ui::VK_RIGHT; break;
    case Qt::Key_Down: key = ui::VK_DOWN; break;
    case Qt::Key_Insert: key = ui::VK_INSERT; break;
    case Qt::Key_Delete: key = ui::VK_DELETE; break;
    case Qt::Key_Plus: key = keypad ? ui::VK_ADD : ui::VK_OEM_PLUS; break;
    case Qt::Key_Minus: key = keypad ? ui::VK_SUBTRACT : ui::VK_OEM_MINUS; break;
    case Qt::Key_Asterisk: key = keypad ? ui::Word{ui::VK_MULTIPLY} : ui::Word{'8'}; break;
    case Qt::Key_Shift: key = ui::VK_SHIFT; break;
    case Qt::Key_Control: key = ui::VK_CONTROL; break;
    case Qt::Key_Alt: key = ui::VK_MENU; break;
    default: break;
  }
  return key != 0;
}

char16_t KeyChar(const QKeyEvent* e) {
  Qt::KeyboardModifiers m = e->modifiers();
  if (m & Qt::AltModifier) return 0;  // Alt combinations type nothing
  int k = e->key();
  if (k == Qt::Key_Return || k == Qt::Key_Enter) return (m & Qt::ControlModifier) ? u'\n' : u'\r';
  if (k == Qt::Key_Escape) return 27;
  if (k == Qt::Key_Backspace) return 8;
  if (k == Qt::Key_Tab || k == Qt::Key_Backtab) return 0;  // Tab moves the focus, it types nothing
  if ((m & Qt::ControlModifier) && k >= Qt::Key_A && k <= Qt::Key_Z) return static_cast<char16_t>(1 + k - Qt::Key_A);
  QString t = e->text();
  if (t.isEmpty()) return 0;
  char16_t c = t.at(0).unicode();
  if (c < 0x20 && c != 8 && c != 13 && c != 27) return 0;
  if (c == 0x7F) return 0;  // Delete types nothing
  return c;
}

QString ShortCutText(ui::TShortCut sc) {
  if (sc == 0) return {};
  QString s;
  if (sc & ui::scCtrl) s += "Ctrl+";
  if (sc & ui::scShift) s += "Shift+";
  if (sc & ui::scAlt) s += "Alt+";
  int k = sc & 0xFF;
  if (k >= ui::VK_F1 && k <= ui::VK_F1 + 23) s += QString("F%1").arg(k - ui::VK_F1 + 1);
  else if ((k >= 'A' && k <= 'Z') || (k >= '0' && k <= '9')) s += QChar(k);
  else switch (k) {
    case ui::VK_RETURN: s += "Enter"; break;
    case ui::VK_DELETE: s += "Del"; break;
    case ui::VK_INSERT: s += "Ins"; break;
    case ui::VK_ESCAPE: s += "Esc"; break;
    default: s += QString("#%1").arg(k); break;
  }
  return s;
}

}  // namespace qt
