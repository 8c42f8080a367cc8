/*
 * Checks how a channel configuration in JSON becomes window titles, named links, jump buttons and
 * override texts for one language. Tests go in through Load, which picks a file from the opened
 * skin archive, or through Apply, which takes the JSON text directly. Titles, links and buttons
 * land in the fixture's three containers, while override texts go to the process-wide
 * LangStringTable. Several tests call Load or Apply repeatedly on one object, because what a later
 * call clears, replaces or keeps is part of what they check.
 */
#include "launcher/channel_config.h"

#include <gtest/gtest.h>

#include "app/open_resource_zip.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/global_resources.h"

namespace {

// GoogleTest builds a fresh fixture for each test, so the containers start empty. The string table
// is a singleton and does not, so tests that look up texts first load their own.
class ChannelConfigTest : public SkinFolderFixture {
 protected:
  // Reduces the buttons to their keys in list order, so one comparison covers which buttons exist
  // and how they are sorted.
  std::vector<std::string> JumpKeys() const {
    std::vector<std::string> keys;
    for (const JumpLink& link : jumpLinks_) keys.push_back(link.linkKey);
    return keys;
  }

  std::map<std::string, std::wstring> titles_;
  std::map<std::string, std::string> links_;
  std::vector<JumpLink> jumpLinks_;
  // Works on the three containers above, so it must stay declared after them: members are built in
  // declaration order and destroyed in reverse.
  ChannelConfig config_{titles_, links_, jumpLinks_};
};

TEST_F(ChannelConfigTest, ReadsTheShippedChannelFileForSimplifiedChinese) {
  OpenResourceZip();  // no resources.zip here: the program's embedded skin archive
  // Seeds the title with a dummy value, so the last check passes only if Load replaced it.
  const std::string language = "STRING_GAME_TITLE = x\n";
  ui::LangStringTable::GetInstance().LoadFromMemory(language.data(), language.size());
  ASSERT_TRUE(config_.Load("zh_CN"));

  // Counted before the lookups, since operator[] on a map adds an empty entry for a missing key.
  EXPECT_EQ(titles_.size(), 2u);
  EXPECT_EQ(titles_["title_main"], L"瓦恩霍尔德");
  EXPECT_EQ(titles_["title_sub"], L"重建你的王国");
  EXPECT_EQ(links_["Privacy"], "https://www.varnhold.example/cn/privacy");
  EXPECT_EQ(links_["Service"], "https://www.varnhold.example/cn/terms");
  ASSERT_EQ(jumpLinks_.size(), 5u);  // the zh_CN forum, in file order, and no FAQ
  EXPECT_EQ(JumpKeys(), (std::vector<std::string>{"Forum_official", "Forum_forum", "Forum_weibo",
                                                  "Forum_video", "Forum_support"}));
  EXPECT_EQ(jumpLinks_[0].normalImage, "main/link_official.png");
  EXPECT_EQ(jumpLinks_[0].hotImage, "main/link_official_hover.png");
  EXPECT_EQ(jumpLinks_[0].tooltip, "官方网站");
  EXPECT_EQ(links_["Forum_official"], "https://www.varnhold.example/cn");
  EXPECT_EQ(links_.count("FAQ"), 0u);
  EXPECT_EQ(ui::LangStringTable::GetInstance().GetText(L"STRING_GAME_TITLE"), L"瓦恩霍尔德：国服");
}

TEST_F(ChannelConfigTest, PrefersTheChannelFileOverTheCommonOne) {
  const std::string channel = R"({"Titles": {"en": {"title_main": "channel"}}})";
  const std::string common = R"({"Titles": {"en": {"title_main": "common"}}})";
  // The empty JP file is a decoy: had it been picked, the title would not be "channel".
  OpenArchive({{"resources/themes/default/common_config.json", common},
               {"resources/themes/default/common_config_CHANNEL_CN.json", channel},
               {"resources/themes/default/common_config_CHANNEL_JP.json", "{}"}});
  ASSERT_TRUE(config_.Load("en"));
  EXPECT_EQ(titles_["title_main"], L"channel");

  OpenArchive({{"resources/themes/default/common_config.json", common}});
  ASSERT_TRUE(config_.Load("en"));
  EXPECT_EQ(titles_["title_main"], L"common");

  // The JP file holds a usable title, yet Load fails: another channel's file is no substitute for
  // the common one.
  OpenArchive({{"resources/themes/default/common_config_CHANNEL_JP.json", channel}});
  EXPECT_FALSE(config_.Load("en"));
  EXPECT_EQ(titles_["title_main"], L"common");  // nothing read: the previous data stays
}

TEST_F(ChannelConfigTest, FallsBackToEnglishAndIgnoresWrongTypes) {
  // Fallback is decided per section. The "vi" titles are a string and the "vi" Service is a
  // number, so both use "en", while Privacy keeps its "vi" text. The numeric title_sub is dropped
  // without spoiling title_main.
  ASSERT_TRUE(config_.Apply(R"({
      "Titles": {"vi": "not an object", "en": {"title_main": "Main", "title_sub": 5}},
      "Privacy": {"vi": "https://p/vi", "en": "https://p/en"},
      "Service": {"vi": 7, "en": "https://s/en"}
    })",
                            "vi"));
  EXPECT_EQ(titles_, (std::map<std::string, std::wstring>{{"title_main", L"Main"}}));
  EXPECT_EQ(links_, (std::map<std::string, std::string>{{"Privacy", "https://p/vi"},
                                                        {"Service", "https://s/en"}}));

  // A missing section or member yields nothing: it never repeats its neighbour's value.
  ASSERT_TRUE(config_.Apply(R"({"Titles": {"fr": {"title_main": "x"}},
                                "Privacy": {"en": "https://p/en"}})",
                            "vi"));
  // Titles offers only "fr", neither the requested language nor English, so "Main" from the first
  // call is cleared and nothing replaces it.
  EXPECT_TRUE(titles_.empty());
  EXPECT_EQ(links_, (std::map<std::string, std::string>{{"Privacy", "https://p/en"}}));
}

TEST_F(ChannelConfigTest, MakesButtonsOnlyOfCompleteForumAndFaqEntries) {
  // With no "de" entries, "en" is used. An entry needs a name and both images: "nohot" and the
  // unnamed one are dropped, whereas "b" stays without a URL and gets an empty link.
  ASSERT_TRUE(config_.Apply(R"({
      "Forum": {"en": [
        {"name": "a", "url": "https://a", "NormalImage": "a.png", "HotImage": "a_h.png",
         "Tooltips": "tip a"},
        {"name": "nohot", "url": "https://n", "NormalImage": "n.png"},
        {"name": "", "url": "https://e", "NormalImage": "e.png", "HotImage": "e_h.png"},
        "not an object",
        {"name": "b", "NormalImage": "b.png", "HotImage": "b_h.png"}
      ]},
      "FAQ": {"NormalImage": "faq.png", "HotImage": "faq_h.png",
              "en": {"url": "https://faq", "Tooltips": "help"}}
    })",
                            "de"));
  EXPECT_EQ(JumpKeys(), (std::vector<std::string>{"Forum_a", "Forum_b", "FAQ"}));
  // A map sorts by key, so FAQ comes first here although its button is last.
  EXPECT_EQ(links_, (std::map<std::string, std::string>{
                        {"FAQ", "https://faq"}, {"Forum_a", "https://a"}, {"Forum_b", ""}}));
  EXPECT_EQ(jumpLinks_[0].tooltip, "tip a");
  EXPECT_EQ(jumpLinks_[1].tooltip, "");  // not carried over from "a"
  EXPECT_EQ(jumpLinks_[2].normalImage, "faq.png");
  EXPECT_EQ(jumpLinks_[2].tooltip, "help");

  // Without a hot image the FAQ yields neither button nor link, and the earlier call's entries are
  // gone too.
  ASSERT_TRUE(
      config_.Apply(R"({"FAQ": {"NormalImage": "faq.png", "en": {"url": "https://f"}}})", "en"));
  EXPECT_TRUE(jumpLinks_.empty());
  EXPECT_TRUE(links_.empty());
}

TEST_F(ChannelConfigTest, AddsOverrideTextsAndKeepsEarlierOnes) {
  ui::LangStringTable& table = ui::LangStringTable::GetInstance();
  const std::string language = "STRING_A = a\nSTRING_B = b\nSTRING_C = c\n";
  table.LoadFromMemory(language.data(), language.size());
  // For a repeated key the last value wins, so STRING_A ends as "second". The numeric value, the
  // entry without a key and the bare 7 are skipped, leaving STRING_B at "b".
  ASSERT_TRUE(config_.Apply(R"({"OverwriteStrings": [
      {"key": "STRING_A", "value": "first"}, {"key": "STRING_A", "value": "second"},
      {"key": "STRING_B", "value": 3}, {"value": "no key"}, 7,
      {"key": "STRING_C", "value": "ç"}]})",
                            "en"));
  EXPECT_EQ(table.GetText(L"STRING_A"), L"second");
  EXPECT_EQ(table.GetText(L"STRING_B"), L"b");
  EXPECT_EQ(table.GetText(L"STRING_C"), L"ç");

  ASSERT_TRUE(
      config_.Apply(R"({"OverwriteStrings": [{"key": "STRING_B", "value": "new"}]})", "en"));
  // Overrides accumulate across calls, unlike titles and links, which each successful Apply
  // rebuilds.
  EXPECT_EQ(table.GetText(L"STRING_A"), L"second");
  EXPECT_EQ(table.GetText(L"STRING_B"), L"new");
}

TEST_F(ChannelConfigTest, KeepsThePreviousDataForTextThatIsNotAJsonObject) {
  ASSERT_TRUE(config_.Apply(R"({"Titles": {"en": {"title_main": "kept"}},
      "Privacy": {"en": "https://kept"},
      "Forum": {"en": [{"name": "k", "NormalImage": "k.png", "HotImage": "k_h.png"}]}})",
                            "en"));
  // Covers both kinds of refusal: truncated or empty text that does not parse, and an array and a
  // string that are valid JSON but not objects.
  for (const char* bad : {"{\"Titles\": ", "", "[1, 2]", "\"text\""}) {
    EXPECT_FALSE(config_.Apply(bad, "en")) << bad;
    EXPECT_EQ(titles_["title_main"], L"kept") << bad;
    EXPECT_EQ(links_["Privacy"], "https://kept") << bad;
    EXPECT_EQ(jumpLinks_.size(), 1u) << bad;
  }
}

}  // namespace
