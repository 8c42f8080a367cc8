// The focused element of a page. The page's thread.
#pragma once

class CefDOMNode {
 public:
  virtual ~CefDOMNode() = default;
  virtual bool IsEditable() = 0;
};
