// The smallest text DirectWrite's font fallback can be asked about: one run of UTF-16 in one
// locale, read left to right, living on the caller's stack.
#pragma once

#include <dwrite_2.h>

#include <string>

namespace zel::platform {

class TextAnalysisSource final : public IDWriteTextAnalysisSource {
 public:
  explicit TextAnalysisSource(std::wstring text) : text_(std::move(text)) {}

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
  // Owned by its caller: the counts only satisfy COM.
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }

  HRESULT STDMETHODCALLTYPE GetTextAtPosition(UINT32 position, const WCHAR** text,
                                              UINT32* length) override;
  HRESULT STDMETHODCALLTYPE GetTextBeforePosition(UINT32 position, const WCHAR** text,
                                                  UINT32* length) override;
  DWRITE_READING_DIRECTION STDMETHODCALLTYPE GetParagraphReadingDirection() override {
    return DWRITE_READING_DIRECTION_LEFT_TO_RIGHT;
  }
  HRESULT STDMETHODCALLTYPE GetLocaleName(UINT32 position, UINT32* length,
                                          const WCHAR** locale) override;
  HRESULT STDMETHODCALLTYPE GetNumberSubstitution(
      UINT32 position, UINT32* length, IDWriteNumberSubstitution** substitution) override;

  UINT32 Length() const { return static_cast<UINT32>(text_.size()); }

 private:
  std::wstring text_;
};

}  // namespace zel::platform
