/*
 * Turns the native dialog calls into PopUpManager::ShowDialog windows, with one button for Show
 * and two for Ask. A click closes the window itself, since generated buttons do not.
 */
#include "ui/PopUpNativeDialog.h"

#include <utility>

#include "ui/PopUpManager.h"

namespace ui {

void PopUpNativeDialog::Show(const platform::DialogText& text, std::function<void()> onButton) {
  PopUpManager& manager = manager_;
  manager.ShowDialog(text.title, text.message, {{text.button, 1, [&manager, onButton = std::move(onButton)] {
                                                   // Closing comes first, because Close acts on the top
                                                   // window and would otherwise hit one that the
                                                   // callback had just opened.
                                                   manager.Close();
                                                   if (onButton) onButton();
                                                 }}});
}

void PopUpNativeDialog::Ask(const platform::ChoiceText& text, std::function<void()> onConfirm) {
  PopUpManager& manager = manager_;
  manager.ShowDialog(text.title, text.message,
                     {{text.confirm, 1,
                       [&manager, onConfirm = std::move(onConfirm)] {
                         manager.Close();
                         if (onConfirm) onConfirm();
                       }},
                      {text.cancel, 2, [&manager] { manager.Close(); }}});
}

}  // namespace ui
