/*
 * Serves one stored string to DirectWrite's font fallback through callbacks. The pointers handed
 * out lead into that string, so the object must outlive the call that uses it.
 */
#include "ui/platform/windows/text_analysis_source.h"

namespace zel::platform {

// No reference is counted here, since the caller owns the object.
HRESULT TextAnalysisSource::QueryInterface(REFIID id, void** object) {
  if (id == __uuidof(IUnknown) || id == __uuidof(IDWriteTextAnalysisSource)) {
    *object = static_cast<IDWriteTextAnalysisSource*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

HRESULT TextAnalysisSource::GetTextAtPosition(UINT32 position, const WCHAR** text, UINT32* length) {
  // For a surrogate pair, position 0 gives both units and position 2 gives null and 0.
  if (position >= Length()) {
    *text = nullptr;
    *length = 0;
  } else {
    *text = text_.c_str() + position;
    *length = Length() - position;
  }
  return S_OK;
}

HRESULT TextAnalysisSource::GetTextBeforePosition(UINT32 position, const WCHAR** text,
                                                  UINT32* length) {
  if (position == 0 || position > Length()) {
    *text = nullptr;
    *length = 0;
  } else {
    *text = text_.c_str();
    *length = position;
  }
  return S_OK;
}

// The position is clamped to the length, so the unsigned subtraction cannot wrap.
HRESULT TextAnalysisSource::GetLocaleName(UINT32 position, UINT32* length, const WCHAR** locale) {
  *locale = L"en-us";
  *length = Length() - (position < Length() ? position : Length());
  return S_OK;
}

// Null means that digits are not substituted.
HRESULT TextAnalysisSource::GetNumberSubstitution(UINT32 position, UINT32* length,
                                                  IDWriteNumberSubstitution** substitution) {
  *substitution = nullptr;
  *length = Length() - (position < Length() ? position : Length());
  return S_OK;
}

}  // namespace zel::platform
