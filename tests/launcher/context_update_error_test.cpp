// The "exception" event of a failed pass carries the error's text, also when the engine handed
// over a language-string id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "context_server_fixture.h"
#include "ui/resources/lang_string_table.h"

namespace {

TEST_F(ContextServerTest, UpdateErrorEventCarriesTheTextOfALanguageId) {
  ui::LangStringTable& table = ui::LangStringTable::GetInstance();
  const std::string language = "STRING_TEST_UPDATE_ERROR=no newer version\n";
  ASSERT_TRUE(table.LoadFromMemory(language.data(), language.size()));
  context_.ReportUpdateError("STRING_TEST_UPDATE_ERROR", true);
  context_.ReportUpdateError("Request Failed:timeout", false);
  const std::vector<std::string> bodies = SentBodies(0);
  ASSERT_EQ(bodies.size(), 2u);
  ExpectMember(bodies[0], R"("print_info":"no newer version")");
  ExpectMember(bodies[1], R"("print_info":"Request Failed:timeout")");
  ExpectMember(bodies[0], R"("action_type":"exception")");
  (void)table.LoadFromMemory("", 0);  // the table is the process's: leave it empty again
}

}  // namespace
