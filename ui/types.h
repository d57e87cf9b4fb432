// Small value types shared by every component: colours, fonts, keys, shortcuts, alignment.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ui {

using Word = std::uint16_t;

// 0x00BBGGRR like the classic colour type, so RGB(255,0,0) is pure red.
using TColor = std::uint32_t;
constexpr TColor RGB(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clBlue = RGB(0, 0, 255);
constexpr TColor clMaroon = RGB(128, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clNone = 0xFFFFFFFFu;  // "use the platform's default"

enum FontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };

struct TFont {
  std::u16string Name = u"Tahoma";  // the Windows family name; the front end maps it
  int Height = 13;                  // pixels
  TColor Color = clBlack;
  unsigned Style = 0;               // FontStyle bits
  bool operator==(const TFont&) const = default;
};

// The character cell of a Windows font, in pixels: its character height and the room above
// and below (Times New Roman 1.107 times the character height, Arial 1.117, Tahoma 1.207).
// A standard list box gives each line this height.
inline int CellHeight(const TFont& f) {
  const int h = f.Height < 0 ? -f.Height : f.Height;
  const std::u16string& n = f.Name;
  const int units = n == u"Times New Roman" ? 2268 : n == u"Arial" ? 2288 : 2472;  // of 2048
  return (h * units + 1024) / 2048;
}

// A font of the family the windows write most of their texts in.
inline TFont TimesNewRoman(int height, TColor color = clBlack, unsigned style = 0) {
  return TFont{u"Times New Roman", height, color, style};
}

enum class TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
// Text alignment: taLeftJustify starts the text where reading starts (the right edge of a
// right-to-left control, as the classic library mirrors it); taRightJustify keeps it to the
// right edge in either direction.
enum class TAlignment { taLeftJustify, taRightJustify, taCenter };

// Shift state bits of a key event.
enum ShiftBits : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// Virtual key codes (the Windows values, which the front end translates to).
enum VirtualKey : Word {
  VK_BACK = 0x08, VK_TAB = 0x09, VK_RETURN = 0x0D, VK_ESCAPE = 0x1B, VK_SPACE = 0x20,
  VK_PRIOR = 0x21, VK_NEXT = 0x22, VK_END = 0x23, VK_HOME = 0x24, VK_LEFT = 0x25, VK_UP = 0x26,
  VK_RIGHT = 0x27, VK_DOWN = 0x28, VK_INSERT = 0x2D, VK_DELETE = 0x2E,
  VK_F1 = 0x70, VK_F2, VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F9, VK_F10, VK_F11, VK_F12,
  VK_ADD = 0x6B, VK_SUBTRACT = 0x6D, VK_MULTIPLY = 0x6A,
  VK_SHIFT = 0x10, VK_CONTROL = 0x11, VK_MENU = 0x12, VK_NUMPAD0 = 0x60,
  VK_OEM_PLUS = 0xBB, VK_OEM_MINUS = 0xBD,
};

// A menu shortcut: the virtual key in the low byte plus modifier bits, as the classic
// TShortCut packs it.
using TShortCut = Word;
constexpr TShortCut scShift = 0x2000;
constexpr TShortCut scCtrl = 0x4000;
constexpr TShortCut scAlt = 0x8000;
constexpr TShortCut ShortCut(Word key, TShiftState shift) {
  return static_cast<TShortCut>(key | ((shift & ssShift) ? scShift : 0) |
                                ((shift & ssCtrl) ? scCtrl : 0) | ((shift & ssAlt) ? scAlt : 0));
}

// The error a failed conversion raises; handlers that do not catch it end in the
// application's default error box.
struct EConvertError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace ui
