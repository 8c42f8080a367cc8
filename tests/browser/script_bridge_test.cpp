// The script bridge between a page's object "RazUduRazOzedidov" and the launcher, over the
// scripted runtime's page side: argument checks, registrations per frame, the error reply to
// every call, and page functions whose answers go back only when they are objects.
#include <gtest/gtest.h>

#include "browser/cef_js_bridge.h"
#include "tests/browser/page_side.h"

namespace {

using Lines = std::vector<std::string>;

// The arguments go by position: function name, parameter text, native call id, frame. The id comes
// back with an object reply, as 8 does in "ExecuteCppCallback:{\"ok\":1}|8". A frame of -1 reaches
// functions registered in the main frame, while other values name a frame by its identifier, such
// as 201.
CefRefPtr<CefProcessMessage> CallJs(const char16_t* name, const char16_t* parameters, int id,
                                    int frame) {
  auto message = CefProcessMessage::Create(u"CallJsFunction");
  message->GetArgumentList().SetString(0, name);
  message->GetArgumentList().SetString(1, parameters);
  message->GetArgumentList().SetInt(2, id);
  message->GetArgumentList().SetInt(3, frame);
  return message;
}

// The helpers are public because the case table's lambdas reach the fixture through a
// ScriptBridgeTest reference, and protected access through that base type would not compile inside
// the test class derived from it.
class ScriptBridgeTest : public PageSideTest {
 public:
  platform::FakeRuntime::PageCall Page(int64_t frame, const char16_t* function,
                                       const CefV8ValueList& arguments) {
    return fake_->CallExtension(browser_, frame, function, arguments);
  }
  platform::FakeRuntime::PageCall Main(const char16_t* function, const CefV8ValueList& arguments) {
    return Page(MainFrame(), function, arguments);
  }
};

// One case: what the page does, what its last extension call gave, what went to the
// launcher's side and which page functions ran.
struct BridgeCase {
  const char* what;
  std::function<platform::FakeRuntime::PageCall(ScriptBridgeTest&)> act;
  // Holds for the call that `act` returns; results of earlier calls in the same case are not
  // compared.
  bool result;
  // Empty means that no exception text is expected, which separates a plain refusal from an
  // argument error: both give a false result.
  const char* exception;
  // Messages still waiting when `act` returns. A case that reads them itself, like the unknown
  // function one, therefore expects none here.
  Lines sentToBrowser;
  Lines pageCalls;
};

TEST_F(ScriptBridgeTest, PageCallsAndRegistrations) {
  using V = platform::FakeV8Value;
  using Call = platform::FakeRuntime::PageCall;
  const BridgeCase cases[] = {
      {"call with a name and a callback sends empty parameters",
       [](ScriptBridgeTest& t) {
         // Two arguments leave the parameters out, so the bridge fills in "{}". The expected line
         // reads name, parameters, call id: "fn|{}|0".
         return t.Main(u"call", {V::String(u"fn"), t.Recorder("cb")});
       },
       true, "", Lines{"CallCppFunction:fn|{}|0"}, Lines{}},
      {"call with a name, parameters and a callback sends the parameters",
       [](ScriptBridgeTest& t) {
         return t.Main(u"call", {V::String(u"fn"), V::String(u"{\"a\":1}"), t.Recorder("cb")});
       },
       true, "", Lines{"CallCppFunction:fn|{\"a\":1}|0"}, Lines{}},
      {"call with parameters but no callback",
       [](ScriptBridgeTest& t) {
         return t.Main(u"call", {V::String(u"fn"), V::String(u"{}")});
       },
       false, "Invalid arguments.", Lines{}, Lines{}},
      {"call with parameters that are no text",
       [](ScriptBridgeTest& t) {
         return t.Main(u"call", {V::String(u"fn"), V::Int(3), t.Recorder("cb")});
       },
       false, "Invalid arguments.", Lines{}, Lines{}},
      {"call whose name is no text",
       [](ScriptBridgeTest& t) {
         return t.Main(u"call", {V::Int(1), t.Recorder("cb")});
       },
       false, "Invalid arguments.", Lines{}, Lines{}},
      {"call with one argument",
       [](ScriptBridgeTest& t) { return t.Main(u"call", {V::String(u"fn")}); }, false,
       "Invalid arguments.", Lines{}, Lines{}},
      {"another extension name is refused without an exception",
       [](ScriptBridgeTest& t) {
         return t.Main(u"other", {V::String(u"f"), t.Recorder("f")});
       },
       false, "", Lines{}, Lines{}},
      {"an unknown function answers the callback with the error",
       [](ScriptBridgeTest& t) {
         const Call call = t.Main(u"call", {V::String(u"nope"), t.Recorder("cb")});
         // Takes the outgoing CallCppFunction message off the queue, so the loop's later check of
         // the browser's side finds it empty.
         t.SentTo(PID_BROWSER);
         // The launcher's side offers no function.
         comp::CefJSBridge launcherSide;
         // The id 0 is the one the page's call just received, as the first call after SetUp. The
         // false return still leaves an error reply queued for the renderer, which the loop below
         // delivers to the page.
         EXPECT_FALSE(launcherSide.RunCppFunction(u"nope", u"{}", 0, t.fake_->Browser(t.browser_)));
         for (const auto& answer : t.fake_->TakeMessages(PID_RENDERER)) {
           t.fake_->MessageToPage(t.browser_, answer);
           t.fake_->MessageToPage(t.browser_, answer);  // answered once only
         }
         return call;
       },
       true, "", Lines{}, Lines{"cb(true,{\"message\":\"Function does not exist.\"})"}},
      {"register with a name and a function",
       [](ScriptBridgeTest& t) {
         return t.Main(u"register", {V::String(u"f"), t.Recorder("f")});
       },
       true, "", Lines{}, Lines{}},
      {"register without a function",
       [](ScriptBridgeTest& t) {
         return t.Main(u"register", {V::String(u"f"), V::String(u"x")});
       },
       false, "Invalid arguments.", Lines{}, Lines{}},
      {"the same name twice in one frame",
       [](ScriptBridgeTest& t) {
         t.Main(u"register", {V::String(u"f"), t.Recorder("f")});
         return t.Main(u"register", {V::String(u"f"), t.Recorder("f")});
       },
       false, "Failed to register function.", Lines{}, Lines{}},
      {"the same name in another frame",
       [](ScriptBridgeTest& t) {
         t.Main(u"register", {V::String(u"f"), t.Recorder("f")});
         // Names are kept per frame, so "f" in the main frame does not block "f" in frame 201.
         return t.Page(201, u"register", {V::String(u"f"), t.Recorder("f")});
       },
       true, "", Lines{}, Lines{}},
      {"a page function's reply that is not an object goes nowhere",
       [](ScriptBridgeTest& t) {
         const Call call =
             t.Main(u"register", {V::String(u"text"), t.Recorder("text", V::String(u"plain"))});
         // The function does run, as the recorded call shows, but its answer is the string
         // "plain", so nothing is sent for id 7.
         t.fake_->MessageToPage(t.browser_, CallJs(u"text", u"{\"x\":1}", 7, -1));
         return call;
       },
       true, "", Lines{}, Lines{"text({\"x\":1})"}},
      {"a page function's object reply goes back with the native id",
       [](ScriptBridgeTest& t) {
         const Call call = t.Page(201, u"register",
                                  {V::String(u"obj"), t.Recorder("obj", V::Object("{\"ok\":1}"))});
         // Two calls with different ids tell the outcomes apart: id 8 finds "obj" in frame 201 and
         // is answered, while id 9 looks in the main frame, where the name is not registered, and
         // neither runs nor replies.
         t.fake_->MessageToPage(t.browser_, CallJs(u"obj", u"[2]", 8, 201));
         t.fake_->MessageToPage(t.browser_,
                                CallJs(u"obj", u"[3]", 9, -1));  // not in the main frame
         return call;
       },
       true, "", Lines{"ExecuteCppCallback:{\"ok\":1}|8"}, Lines{"obj([2])"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Run again for each case, on top of the framework's own call, so that call ids restart at 0
    // and names registered by an earlier case are free again.
    SetUp();
    // Must come before `act`, since some cases register and call functions in frame 201.
    fake_->AddFrame(browser_, 201);
    const auto call = c.act(*this);
    EXPECT_EQ(call.result, c.result);
    EXPECT_EQ(CefStringToUtf8(call.exception), c.exception);
    EXPECT_EQ(SentTo(PID_BROWSER), c.sentToBrowser);
    // Reads and empties the record in one step, so page calls of this case cannot show up in the
    // next one.
    EXPECT_EQ(std::exchange(calls_, {}), c.pageCalls);
  }
}

// Both calls pass the same name and callback, so only the id can tell their answers apart.
TEST_F(ScriptBridgeTest, CallIdsRiseFromZero) {
  for (int i = 0; i < 2; ++i) {
    fake_->CallExtension(browser_, MainFrame(), u"call", {Value::String(u"fn"), Recorder("cb")});
  }
  EXPECT_EQ(SentTo(PID_BROWSER), (Lines{"CallCppFunction:fn|{}|0", "CallCppFunction:fn|{}|1"}));
}

TEST_F(ScriptBridgeTest, ReleasedContextDropsItsCallbacksAndFunctions) {
  fake_->CallExtension(browser_, MainFrame(), u"call", {Value::String(u"fn"), Recorder("cb")});
  fake_->CallExtension(browser_, MainFrame(), u"register", {Value::String(u"f"), Recorder("f")});
  fake_->ReleaseContext(browser_, MainFrame());

  auto answer = CefProcessMessage::Create(u"ExecuteJsCallback");
  // Id 0 belongs to the "cb" call made above. Without the release this answer would match that
  // pending callback, so the empty record below shows that it was dropped.
  answer->GetArgumentList().SetInt(0, 0);
  answer->GetArgumentList().SetBool(1, false);
  answer->GetArgumentList().SetString(2, u"{}");
  fake_->MessageToPage(browser_, answer);
  // Does the same for the registered function: -1 addresses the main frame, where "f" was
  // registered before the release.
  fake_->MessageToPage(browser_, CallJs(u"f", u"{}", 1, -1));
  EXPECT_TRUE(calls_.empty());
  // The new document may register the name again.
  EXPECT_TRUE(
      fake_->CallExtension(browser_, MainFrame(), u"register", {Value::String(u"f"), Recorder("f")})
          .result);
}

}  // namespace
