#include "platform/browser/chromium/page_script.h"

#include <cctype>
#include <string_view>

namespace platform {

namespace {

// Values cross as {t, v}: "s" text, "b" boolean, "j" other JSON data, "f" a kept function by
// id, "u" nothing; "x" is a failed call.
constexpr char kHelper[] = R"JS((() => {
  const binding = globalThis.__launcherPageBinding;
  if (typeof binding !== 'function' || globalThis.__launcherPage) return;
  const functions = new Map();
  let nextId = 1;
  const encode = (value) => {
    if (typeof value === 'function') {
      const id = nextId++;
      functions.set(id, value);
      return {t: 'f', v: id};
    }
    if (typeof value === 'string') return {t: 's', v: value};
    if (typeof value === 'boolean') return {t: 'b', v: value};
    if (value === undefined) return {t: 'u'};
    try {
      const text = JSON.stringify(value);
      return text === undefined ? {t: 'u'} : {t: 'j', v: JSON.parse(text)};
    } catch (e) {
      return {t: 'u'};
    }
  };
  const decode = (e) => e.t === 'f' ? functions.get(e.v) : (e.t === 'u' ? undefined : e.v);
  const post = (message) => binding(JSON.stringify(message));
  const gesture = () => !!(navigator.userActivation && navigator.userActivation.isActive);
  const popup = (url, target) => post({k: 'popup', url, target, gesture: gesture()});
  Object.defineProperty(globalThis, '__launcherPage', {value: Object.freeze({
    invoke: (id, args) => {
      const f = functions.get(id);
      return typeof f === 'function' ? encode(f.apply(undefined, args.map(decode))) : {t: 'x'};
    },
    release: (id) => { functions.delete(id); },
    fail: (text) => { setTimeout(() => { throw new Error(text); }); },
    native: (name, args) => { post({k: 'native', name, args: Array.from(args, encode)}); },
  })});
  window.open = function(url, target) {
    const href = url === undefined || url === '' ? '' : new URL(String(url), document.baseURI).href;
    popup(href, target === undefined ? '' : String(target));
    return null;
  };
  document.addEventListener('click', (event) => {
    const link = event.target && event.target.closest ? event.target.closest('a[target]') : null;
    if (!link || !link.href) return;
    const target = link.target;
    if (['', '_self', '_parent', '_top'].includes(target.toLowerCase())) return;
    if (target !== '_blank' && window.frames[target]) return;
    event.preventDefault();
    popup(link.href, target);
  }, true);
  const editable = (node) => !!node && (node.isContentEditable ||
      ['INPUT', 'TEXTAREA', 'SELECT'].includes(node.tagName));
  document.addEventListener('focusin', (event) => post({k: 'focus', editable: editable(event.target)}), true);
  document.addEventListener('focusout', () => post({k: 'focus', editable: false}), true);
  // The browser tells of titles only as pages load; the page's own changes come from here.
  if (window.top === window) {
    let title = null;
    const report = () => {
      if (document.title === title) return;
      title = document.title;
      if (title !== '') post({k: 'title', title});
    };
    new MutationObserver(report).observe(document, {subtree: true, childList: true, characterData: true});
  }
})();
)JS";

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsNameStart(char c) {
  return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_' || c == '$';
}
bool IsNamePart(char c) { return IsNameStart(c) || std::isdigit(static_cast<unsigned char>(c)); }

// Matches "native function NAME ( ) ;" with any white space between the parts, starting at
// `at`; the length of the match and the name, or 0.
size_t MatchNative(std::string_view code, size_t at, std::string_view& name) {
  size_t i = at;
  const auto word = [&](std::string_view text) {
    if (code.substr(i, text.size()) != text) return false;
    i += text.size();
    return true;
  };
  const auto spaces = [&](bool needed) {
    const size_t start = i;
    while (i < code.size() && IsSpace(code[i])) ++i;
    return !needed || i > start;
  };
  if (!word("native") || !spaces(true) || !word("function") || !spaces(true)) return 0;
  if (i >= code.size() || !IsNameStart(code[i])) return 0;
  const size_t nameStart = i;
  while (i < code.size() && IsNamePart(code[i])) ++i;
  name = code.substr(nameStart, i - nameStart);
  spaces(false);
  if (!word("(")) return 0;
  spaces(false);
  if (!word(")")) return 0;
  spaces(false);
  if (!word(";")) return 0;
  return i - at;
}

}  // namespace

std::string PageScript::TranslateNatives(const std::string& extensionCode) {
  const std::string_view code = extensionCode;
  std::string out;
  size_t i = 0;
  while (i < code.size()) {
    std::string_view name;
    const bool wordStart = i == 0 || !IsNamePart(code[i - 1]);
    const size_t length = wordStart ? MatchNative(code, i, name) : 0;
    if (length == 0) {
      out += code[i++];
      continue;
    }
    out += "function " + std::string(name) + "() { return " + std::string(kHelperName) +
           ".native('" + std::string(name) + "', arguments); }";
    i += length;
  }
  return out;
}

std::string PageScript::Build(const std::string& extensionCode) {
  std::string script = kHelper;
  if (!extensionCode.empty()) script += TranslateNatives(extensionCode);
  return script;
}

}  // namespace platform
