// Menus as data: items with caption, shortcut, enabled, visible, checked and auto-check,
// children in order; main menus and context menus with their opening rules.
//
// A submenu item's OnClick is its opening rule: it runs when the submenu opens. A context
// menu's OnPopup runs before it shows. An auto-check item flips its check mark before its
// OnClick runs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/types.h"

namespace ui {

class MenuItem {
 public:
  explicit MenuItem(std::u16string name = {}, std::u16string caption = {})
      : Name(std::move(name)), Caption(std::move(caption)) {}
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::u16string Name;
  std::u16string Caption;  // "-" makes a separator line
  TShortCut ShortCut = 0;
  bool Enabled = true;
  bool Visible = true;
  bool Checked = false;
  bool AutoCheck = false;
  std::u16string Hint;
  std::function<void()> OnClick;

  bool IsSeparator() const { return Caption == u"-"; }
  MenuItem* Parent() const { return parent_; }
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& operator[](int i) const { return *items_.at(static_cast<size_t>(i)); }
  int MenuIndex() const;
  MenuItem& Add(std::u16string name, std::u16string caption, TShortCut shortcut = 0);
  // The item named `name` in this subtree, or nullptr.
  MenuItem* Find(const std::u16string& name);

  // The user chose this item (from an open menu, its enclosing rules already run): flips an
  // auto-check mark, then runs OnClick. Does nothing while disabled.
  void Click();

 private:
  MenuItem* parent_ = nullptr;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class Menu {
 public:
  explicit Menu(std::u16string name) : Name(std::move(name)) { Items.Name = u"Items"; }
  virtual ~Menu() = default;
  std::u16string Name;
  MenuItem Items;  // the root; its children are the top-level items
  MenuItem* Find(const std::u16string& name) { return Items.Find(name); }

  // Runs a shortcut as if the user opened the menus down to the item: the opening rule of
  // every enclosing item runs first, outermost first (a context menu's OnPopup before all),
  // and the item's command runs only when every enclosing item and the item itself are then
  // visible and enabled. Returns whether an item carries the shortcut (the key is consumed).
  bool DispatchShortCut(TShortCut sc);
  // The first item, in menu order, that carries the shortcut (hidden and disabled ones
  // included), or nullptr.
  MenuItem* FindShortCut(TShortCut sc);
  // The menu is about to show (a context menu runs its OnPopup).
  virtual void Opening() {}
};

class MainMenu : public Menu {
 public:
  using Menu::Menu;
};

class PopupMenu : public Menu {
 public:
  using Menu::Menu;
  std::function<void()> OnPopup;
  bool AutoHotkeys = true;
  void Opening() override { if (OnPopup) OnPopup(); }
};

// Opening a submenu: runs the item's opening rule (its OnClick) when it has children and is
// enabled (a disabled submenu cannot be opened).
void OpenSubmenu(MenuItem& item);

// The text a menu shows for a shortcut: "F6", "Ctrl+F11", "Alt+F4", "Ctrl+D"; empty for none.
std::u16string ShortCutToText(TShortCut sc);

}  // namespace ui
