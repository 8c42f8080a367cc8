// Feeds arbitrary bytes as a language file and looks texts up in what loads, plain and with
// an override, so that every line form and every key reaches the lookup.
#include <cstdint>
#include <string>

#include "ui/resources/lang_string_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ui::LangStringTable& table = ui::LangStringTable::GetInstance();
  (void)table.LoadFromMemory(data, size);
  for (const char* id : {"STRING_OK", "STRING_", "", "="}) {
    (void)table.GetTextUtf8(id);
    const std::wstring wide(id, id + std::char_traits<char>::length(id));
    table.SetOverride(wide, L"override");
    (void)table.GetText(wide);
  }
  return 0;
}
