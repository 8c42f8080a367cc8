/*
 * Defines the two interface IDs and the function that creates a TextEngine for a host, handing it
 * out as an IUnknown.
 */
#include "platform/textservices/text_services.h"

#include "platform/textservices/text_engine.h"

const IID IID_ITextHost = {
    0xC5BDD8D0, 0xD26E, 0x11CE, {0xA8, 0x9E, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};
const IID IID_ITextServices = {
    0x8D33F740, 0xCF58, 0x11CE, {0xA8, 0x9D, 0x00, 0xAA, 0x00, 0x6C, 0xAD, 0xC5}};

#define CLASS_E_NOAGGREGATION (static_cast<HRESULT>(0x80040110L))

HRESULT CreateTextServices(IUnknown* outer, ITextHost* host, IUnknown** object) {
  if (object == nullptr) return E_INVALIDARG;
  *object = nullptr;
  // The result is already null here, so neither refusal leaves a stale pointer.
  if (outer != nullptr) return CLASS_E_NOAGGREGATION;
  if (host == nullptr) return E_INVALIDARG;
  *object = new platform::textservices::TextEngine(host);
  return S_OK;
}
