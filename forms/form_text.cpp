/*
 * Sets a label's text from a language-string id or a literal.
 */
#include "forms/form_text.h"

void SetFormText(ui::Label& label, bool isId, const std::wstring& text) {
  if (isId) {
    label.SetTextId(text, false);
  } else {
    label.SetText(text);
  }
}
