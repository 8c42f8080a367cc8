// The script bridge between a page's object "RazUduRazOzedidov" and the launcher, over the
// scripted runtime's page side: argument checks, registrations per frame, the error reply to
// every call, and page functions whose answers go back only when they are objects.
#include <gtest/gtest.h>

#include "browser/cef_js_bridge.h"
#include "tests/browser/page_side.h"

namespace {

using Lines = std::vector<std::string>;

struct ExecuteCase {
  const char* what;
  const char16_t* function;  // "call" or "register"
  std::function<CefV8ValueList(PageSideTest&)> arguments;
  bool result;
  const char* exception;
  Lines sentToBrowser;
};

class ScriptBridgeTest : public PageSideTest {};

TEST_F(ScriptBridgeTest, ExtensionFunctionsCheckTheirArguments) {
  using V = platform::FakeV8Value;
  const ExecuteCase cases[] = {
      {"call with a name and a callback sends empty parameters", u"call",
       [](PageSideTest& t) {
         return CefV8ValueList{V::String(u"fn"), t.Recorder("cb")};
       },
       true, "", Lines{"CallCppFunction:fn|{}|0"}},
      {"call with a name, parameters and a callback sends the parameters", u"call",
       [](PageSideTest& t) {
         return CefV8ValueList{V::String(u"fn"), V::String(u"{\"a\":1}"), t.Recorder("cb")};
       },
       true, "", Lines{"CallCppFunction:fn|{\"a\":1}|0"}},
      {"call with parameters but no callback", u"call",
       [](PageSideTest&) {
         return CefV8ValueList{V::String(u"fn"), V::String(u"{}")};
       },
       false, "Invalid arguments.", Lines{}},
      {"call with parameters that are no text", u"call",
       [](PageSideTest& t) {
         return CefV8ValueList{V::String(u"fn"), V::Int(3), t.Recorder("cb")};
       },
       false, "Invalid arguments.", Lines{}},
      {"call whose name is no text", u"call",
       [](PageSideTest& t) {
         return CefV8ValueList{V::Int(1), t.Recorder("cb")};
       },
       false, "Invalid arguments.", Lines{}},
      {"call with one argument", u"call",
       [](PageSideTest&) { return CefV8ValueList{V::String(u"fn")}; }, false, "Invalid arguments.",
       Lines{}},
      {"register with a name and a function", u"register",
       [](PageSideTest& t) {
         return CefV8ValueList{V::String(u"f"), t.Recorder("f")};
       },
       true, "", Lines{}},
      {"register without a function", u"register",
       [](PageSideTest&) {
         return CefV8ValueList{V::String(u"f"), V::String(u"x")};
       },
       false, "Invalid arguments.", Lines{}},
      {"another extension name is refused without an exception", u"other",
       [](PageSideTest& t) {
         return CefV8ValueList{V::String(u"f"), t.Recorder("f")};
       },
       false, "", Lines{}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    SetUp();
    const auto call = fake_->CallExtension(browser_, MainFrame(), c.function, c.arguments(*this));
    EXPECT_EQ(call.result, c.result);
    EXPECT_EQ(CefStringToUtf8(call.exception), c.exception);
    EXPECT_EQ(SentTo(PID_BROWSER), c.sentToBrowser);
  }
}

TEST_F(ScriptBridgeTest, CallIdsRiseFromZero) {
  for (int i = 0; i < 2; ++i) {
    fake_->CallExtension(browser_, MainFrame(), u"call", {Value::String(u"fn"), Recorder("cb")});
  }
  EXPECT_EQ(SentTo(PID_BROWSER), (Lines{"CallCppFunction:fn|{}|0", "CallCppFunction:fn|{}|1"}));
}

TEST_F(ScriptBridgeTest, UnknownFunctionAnswersTheCallbackWithTheError) {
  fake_->CallExtension(browser_, MainFrame(), u"call", {Value::String(u"nope"), Recorder("cb")});
  ASSERT_EQ(SentTo(PID_BROWSER).size(), 1u);

  // The launcher's side of the browser answers: it offers no function.
  comp::CefJSBridge launcherSide;
  EXPECT_FALSE(launcherSide.RunCppFunction(u"nope", u"{}", 0, fake_->Browser(browser_)));
  const auto answers = fake_->TakeMessages(PID_RENDERER);
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(CefStringToUtf8(answers[0]->GetName()), "ExecuteJsCallback");

  fake_->MessageToPage(browser_, answers[0]);
  EXPECT_EQ(calls_, (Lines{"cb(true,{\"message\":\"Function does not exist.\"})"}));
  // The callback is gone once answered.
  fake_->MessageToPage(browser_, answers[0]);
  EXPECT_EQ(calls_.size(), 1u);
}

TEST_F(ScriptBridgeTest, RegistrationIsPerFrame) {
  fake_->AddFrame(browser_, 201);
  const CefV8ValueList arguments{Value::String(u"f"), Recorder("f")};
  EXPECT_TRUE(fake_->CallExtension(browser_, MainFrame(), u"register", arguments).result);
  const auto again = fake_->CallExtension(browser_, MainFrame(), u"register", arguments);
  EXPECT_FALSE(again.result);
  EXPECT_EQ(CefStringToUtf8(again.exception), "Failed to register function.");
  EXPECT_TRUE(fake_->CallExtension(browser_, 201, u"register", arguments).result);
}

CefRefPtr<CefProcessMessage> CallJs(const char16_t* name, const char16_t* parameters, int id,
                                    int frame) {
  auto message = CefProcessMessage::Create(u"CallJsFunction");
  message->GetArgumentList().SetString(0, name);
  message->GetArgumentList().SetString(1, parameters);
  message->GetArgumentList().SetInt(2, id);
  message->GetArgumentList().SetInt(3, frame);
  return message;
}

TEST_F(ScriptBridgeTest, PageFunctionAnswersOnlyWithObjects) {
  fake_->AddFrame(browser_, 201);
  fake_->CallExtension(browser_, MainFrame(), u"register",
                       {Value::String(u"text"), Recorder("text", Value::String(u"plain"))});
  fake_->CallExtension(browser_, 201, u"register",
                       {Value::String(u"obj"), Recorder("obj", Value::Object("{\"ok\":1}"))});

  // A negative frame id is the main frame.
  fake_->MessageToPage(browser_, CallJs(u"text", u"{\"x\":1}", 7, -1));
  fake_->MessageToPage(browser_, CallJs(u"obj", u"[2]", 8, 201));
  // Not registered in the main frame.
  fake_->MessageToPage(browser_, CallJs(u"obj", u"[3]", 9, -1));

  EXPECT_EQ(calls_, (Lines{"text({\"x\":1})", "obj([2])"}));
  EXPECT_EQ(SentTo(PID_BROWSER), (Lines{"ExecuteCppCallback:{\"ok\":1}|8"}));
}

TEST_F(ScriptBridgeTest, ReleasedContextDropsItsCallbacksAndFunctions) {
  fake_->CallExtension(browser_, MainFrame(), u"call", {Value::String(u"fn"), Recorder("cb")});
  fake_->CallExtension(browser_, MainFrame(), u"register", {Value::String(u"f"), Recorder("f")});
  fake_->ReleaseContext(browser_, MainFrame());

  auto answer = CefProcessMessage::Create(u"ExecuteJsCallback");
  answer->GetArgumentList().SetInt(0, 0);
  answer->GetArgumentList().SetBool(1, false);
  answer->GetArgumentList().SetString(2, u"{}");
  fake_->MessageToPage(browser_, answer);
  fake_->MessageToPage(browser_, CallJs(u"f", u"{}", 1, -1));
  EXPECT_TRUE(calls_.empty());
  // The new document may register the name again.
  EXPECT_TRUE(
      fake_->CallExtension(browser_, MainFrame(), u"register", {Value::String(u"f"), Recorder("f")})
          .result);
}

}  // namespace
