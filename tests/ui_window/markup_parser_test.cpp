#include "ui/window/markup_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/launcher/temp_dir.h"
#include "ui/window/markup_node.h"

namespace ui {
namespace {

MarkupNode Root(const MarkupParser& parser) { return MarkupNode(&parser, 1); }

// The element names of the tree in document order, children in brackets.
std::wstring Outline(MarkupNode node) {
  std::wstring text;
  for (; node.IsValid(); node = node.GetSibling()) {
    if (!text.empty()) text += L" ";
    text += node.GetName();
    if (node.HasChildren()) text += L"[" + Outline(node.GetChild()) + L"]";
  }
  return text;
}

TEST(MarkupParserTest, AcceptsOrRefusesDocuments) {
  struct Case {
    std::wstring text;
    std::wstring error;  // empty when the document parses
    std::wstring outline;
  };
  const Case cases[] = {
      {L"<Window><VBox><Label/></VBox><HBox name=\"h\"></HBox></Window>", L"",
       L"Window[VBox[Label] HBox]"},
      // The document element and its children may simply end with the text.
      {L"<Window><VBox/>", L"", L"Window[VBox]"},
      {L"<Window>some text", L"", L"Window"},
      {L"<Window><VBox><Label>", L"Expected end-tag start", L""},
      {L"<Window><VBox><Label/>", L"Expected start tag", L""},
      {L"<?xml version=\"1.0\"?>\n<!-- skin --><Window><!-- a --><A/><?pi?><B/></Window>", L"",
       L"Window[A B]"},
      {L"<Window><A/><B />\n<C\t/></Window>", L"", L"Window[A B C]"},
      {L"<Window><A></B></Window>", L"Unmatched closing tag", L""},
      {L"<Window><A></Ab></Window>", L"Unmatched closing tag", L""},
      {L"<Window></Window >", L"", L"Window"},
      {L"<Window x='1'/>", L"Expected attribute value", L""},
      {L"<Window data-x=\"1\"/>", L"Error while parsing attributes", L""},
      {L"<Window x=\"1/>", L"Error while parsing attribute string", L""},
      {L"<Window x=\"1\" >", L"", L"Window"},
      {L"<Window x=\"1\"", L"Expected start-tag closing", L""},
      {L"<Window", L"Error parsing element name", L""},
      {L"text before", L"Expected start tag", L""},
      {L"<ns:Window a_b:c=\"1\"/>", L"", L"ns:Window"},
      {L"", L"", L""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    MarkupParser parser;
    EXPECT_EQ(parser.LoadFromString(c.text), c.error.empty());
    EXPECT_EQ(parser.GetLastErrorMessage(), c.error);
    EXPECT_EQ(Outline(Root(parser)), c.outline);
  }
}

TEST(MarkupParserTest, ErrorLocationHoldsAtMost49CharactersOfTheRest) {
  MarkupParser parser;
  const std::wstring tail(80, L'z');
  ASSERT_FALSE(parser.LoadFromString(L"<Window><A x='" + tail + L"'/></Window>"));
  EXPECT_EQ(parser.GetLastErrorLocation(), L"'" + tail.substr(0, 48));
  // A failed load keeps nothing of the document.
  EXPECT_FALSE(parser.IsLoaded());
  EXPECT_FALSE(Root(parser).IsValid());
}

TEST(MarkupParserTest, DecodesTheFiveEntitiesOnly) {
  MarkupParser parser;
  ASSERT_TRUE(parser.LoadFromString(
      L"<A a=\"&lt;b&gt;\" b=\"&amp;&apos;&quot;&amp;lt;\" c=\"&#60;&nbsp;&\" d=\"\" "
      L"e = \" x \"/>"));
  MarkupNode node = Root(parser);
  ASSERT_EQ(node.GetAttributeCount(), 5);
  const wchar_t* expected[][2] = {
      {L"a", L"<b>"}, {L"b", L"&'\"&lt;"}, {L"c", L"&#60;&nbsp;&"}, {L"d", L""}, {L"e", L" x "}};
  for (int i = 0; i < 5; ++i) {
    EXPECT_STREQ(node.GetAttributeName(i), expected[i][0]);
    EXPECT_STREQ(node.GetAttributeValue(i), expected[i][1]);
  }
  EXPECT_STREQ(node.GetAttributeName(5), L"");
  EXPECT_STREQ(node.GetAttributeValue(-1), L"");
}

TEST(MarkupParserTest, SplitsAttributesOfEveryKindOfElement) {
  MarkupParser parser;
  ASSERT_TRUE(parser.LoadFromString(
      L"<W a=\"1\"><E x=\"&lt;\" y=\"2\"/><F>text \"q\" &amp; more</F><G/><H k=\"v\">t</H></W>"));
  MarkupNode w = Root(parser);
  ASSERT_EQ(w.GetAttributeCount(), 1);
  EXPECT_STREQ(w.GetAttributeValue(0), L"1");
  MarkupNode e = w.GetChild();
  ASSERT_EQ(e.GetAttributeCount(), 2);
  EXPECT_STREQ(e.GetAttributeValue(0), L"<");
  EXPECT_STREQ(e.GetAttributeName(1), L"y");
  MarkupNode f = e.GetSibling();
  EXPECT_STREQ(f.GetName(), L"F");
  EXPECT_EQ(f.GetAttributeCount(), 0);
  MarkupNode g = f.GetSibling();
  EXPECT_EQ(g.GetAttributeCount(), 0);
  MarkupNode h = g.GetSibling();
  ASSERT_EQ(h.GetAttributeCount(), 1);
  EXPECT_STREQ(h.GetAttributeName(0), L"k");
  EXPECT_STREQ(h.GetAttributeValue(0), L"v");
  EXPECT_FALSE(h.GetSibling().IsValid());
}

TEST(MarkupParserTest, ExposesOnlyTheFirst64Attributes) {
  std::wstring text = L"<A";
  for (int i = 0; i < 70; ++i)
    text += L" a" + std::to_wstring(i) + L"=\"" + std::to_wstring(i) + L"\"";
  text += L"/>";
  MarkupParser parser;
  ASSERT_TRUE(parser.LoadFromString(text));
  MarkupNode node = Root(parser);
  ASSERT_EQ(node.GetAttributeCount(), 64);
  EXPECT_STREQ(node.GetAttributeName(63), L"a63");
  EXPECT_STREQ(node.GetAttributeValue(63), L"63");
  EXPECT_STREQ(node.GetAttributeValue(64), L"");
}

TEST(MarkupParserTest, GrowsItsTableForLargeDocuments) {
  std::wstring text = L"<W>";
  for (int i = 0; i < 3000; ++i) text += L"<C n=\"" + std::to_wstring(i) + L"\"/>";
  text += L"</W>";
  MarkupParser parser;
  ASSERT_TRUE(parser.LoadFromString(text));
  EXPECT_EQ(parser.GetElementCount(), 3002u);
  MarkupNode last = Root(parser).GetChild();
  for (int i = 0; i < 2999; ++i) last = last.GetSibling();
  EXPECT_STREQ(last.GetAttributeValue(0), L"2999");
}

// Nesting is bounded, so a hostile skin cannot run the recursive descent off the stack: a
// document as deep as the limit parses, one level more is refused, and so is a document of
// 75,000 open tags, which is far below the size limit.
TEST(MarkupParserTest, RefusesDocumentsNestedBeyondTheLimit) {
  struct Case {
    uint32_t depth;
    bool closed;  // every element is closed again
    bool parses;
  };
  const Case cases[] = {
      {MarkupParser::kMaxNestingDepth, true, true},
      {MarkupParser::kMaxNestingDepth + 1, true, false},
      {75000, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.depth);
    std::wstring text;
    for (uint32_t i = 0; i < c.depth; ++i) text += L"<a>";
    for (uint32_t i = 0; c.closed && i < c.depth; ++i) text += L"</a>";
    MarkupParser parser;
    EXPECT_EQ(parser.LoadFromString(text), c.parses);
    EXPECT_EQ(parser.GetLastErrorMessage(), c.parses ? L"" : L"Elements nested too deeply");
    if (c.parses) {
      EXPECT_EQ(parser.GetElementCount(), c.depth + 1);
    }
  }
}

TEST(MarkupParserTest, LoadingAgainKeepsOnlyTheNewDocument) {
  MarkupParser parser;
  ASSERT_TRUE(parser.LoadFromString(L"<First><A/><B/></First>"));
  ASSERT_TRUE(parser.LoadFromString(L"<Second/>"));
  EXPECT_EQ(Outline(Root(parser)), L"Second");
  EXPECT_EQ(parser.GetElementCount(), 2u);
}

class MarkupParserFileTest : public ::testing::Test {
 protected:
  bool Load(const std::string& name, MarkupParser& parser) {
    return parser.LoadFromFile(std::wstring(name.begin(), name.end()), Folder());
  }
  std::wstring Folder() const {
    const std::string folder = dir_.path().string() + "/";
    return std::wstring(folder.begin(), folder.end());
  }
  TempDir dir_;
};

TEST_F(MarkupParserFileTest, ReadsUtf8FilesUpToTheSizeLimit) {
  const std::string document = "<Window title=\"\xE5\x90\xAF\xE5\x8A\xA8\"/>";
  struct Case {
    std::string content;
    std::wstring error;
  };
  const Case cases[] = {
      {document, L""},
      {"\xEF\xBB\xBF" + document, L""},
      {document + std::string(MarkupParser::kMaxFileSize - document.size(), ' '), L""},
      {document + std::string(MarkupParser::kMaxFileSize - document.size() + 1, ' '),
       L"File too large"},
      {"", L"File is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content.size());
    dir_.WriteFile("skin.xml", c.content);
    MarkupParser parser;
    EXPECT_EQ(Load("skin.xml", parser), c.error.empty());
    EXPECT_EQ(parser.GetLastErrorMessage(), c.error);
    EXPECT_TRUE(parser.GetLastErrorLocation().empty());
    if (c.error.empty()) {
      MarkupNode root = Root(parser);
      EXPECT_STREQ(root.GetName(), L"Window");
      EXPECT_STREQ(root.GetAttributeValue(0), L"\u542F\u52A8");
    }
  }
}

TEST_F(MarkupParserFileTest, ResolvesRelativePathsBelowTheResourceFolder) {
  dir_.WriteFile("themes/default/main.xml", "<Main/>");
  MarkupParser parser;
  EXPECT_TRUE(Load("themes\\default\\main.xml", parser));
  EXPECT_STREQ(Root(parser).GetName(), L"Main");
  const std::wstring absolute = Folder() + L"themes/default/main.xml";
  EXPECT_TRUE(parser.LoadFromFile(absolute, L"/no/such/folder/"));
  EXPECT_FALSE(Load("themes/default/missing.xml", parser));
  EXPECT_EQ(parser.GetLastErrorMessage(), L"Error opening file");
  EXPECT_FALSE(Load("themes", parser));
  EXPECT_EQ(parser.GetLastErrorMessage(), L"Error opening file");
}

TEST(MarkupParserMemoryTest, ParsesUtf8UpToTheFirstNul) {
  const std::string block = std::string("<A v=\"\xC3\xA9\"/>") + '\0' + "<B/>";
  MarkupParser parser;
  ASSERT_TRUE(parser.LoadFromMemory(block.data(), block.size()));
  EXPECT_EQ(Outline(Root(parser)), L"A");
  EXPECT_STREQ(Root(parser).GetAttributeValue(0), L"\u00E9");
  ASSERT_TRUE(parser.LoadFromMemory(block.data() + 12, block.size() - 12));
  EXPECT_EQ(Outline(Root(parser)), L"B");
}

}  // namespace
}  // namespace ui
