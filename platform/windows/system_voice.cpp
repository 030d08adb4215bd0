// Speech on Windows through SAPI 5, the voices of the Speech settings: spoken asynchronously,
// purged before each new line, in a voice of the game's language where one is installed.
// COM lives on the speaking thread, which opens and frees the voice.
#include <windows.h>
// clang-format off
#include <sapi.h>
// clang-format on

#include <cstdio>
#include <cwchar>

#include "platform/speaking_thread.h"
#include "platform/windows/wide_text.h"

namespace {

std::string HresultText(HRESULT result) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%08lx", static_cast<unsigned long>(result));
    return text;
}

// The primary language of a catalog's name ("ja", "en", "fr"), as Windows numbers it.
LANGID PrimaryLanguageOf(const std::string& language) {
    const LCID locale = LocaleNameToLCID(WideFromUtf8(language).c_str(), 0);
    return locale == 0 ? 0 : PRIMARYLANGID(LANGIDFROMLCID(locale));
}

// Whether a voice token speaks the language: its Language attribute lists the LCIDs it
// speaks in hexadecimal, separated by semicolons ("411", "409;9").
bool SpeaksLanguage(ISpObjectToken* token, LANGID wanted) {
    ISpDataKey* attributes = nullptr;
    if (FAILED(token->OpenKey(L"Attributes", &attributes))) {
        return false;
    }
    wchar_t* languages = nullptr;
    bool speaks = false;
    if (SUCCEEDED(attributes->GetStringValue(L"Language", &languages)) && languages != nullptr) {
        for (wchar_t* at = languages; *at != L'\0';) {
            wchar_t* end = nullptr;
            const unsigned long lcid = std::wcstoul(at, &end, 16);
            if (end == at) {
                break;
            }
            speaks = speaks || PRIMARYLANGID(static_cast<LANGID>(lcid)) == wanted;
            at = *end == L';' ? end + 1 : end;
        }
        CoTaskMemFree(languages);
    }
    attributes->Release();
    return speaks;
}

// The first installed voice that speaks the language, or null; `any` tells whether a voice
// is installed at all.
ISpObjectToken* FindVoice(const std::string& language, bool& any) {
    any = false;
    ISpObjectTokenCategory* category = nullptr;
    if (FAILED(CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL,
                                __uuidof(ISpObjectTokenCategory),
                                reinterpret_cast<void**>(&category)))) {
        return nullptr;
    }
    ISpObjectToken* found = nullptr;
    IEnumSpObjectTokens* tokens = nullptr;
    if (SUCCEEDED(category->SetId(SPCAT_VOICES, FALSE)) &&
        SUCCEEDED(category->EnumTokens(nullptr, nullptr, &tokens))) {
        const LANGID wanted = PrimaryLanguageOf(language);
        ISpObjectToken* token = nullptr;
        while (found == nullptr && tokens->Next(1, &token, nullptr) == S_OK) {
            any = true;
            if (wanted != 0 && SpeaksLanguage(token, wanted)) {
                found = token;
            } else {
                token->Release();
            }
        }
        tokens->Release();
    }
    category->Release();
    return found;
}

class SapiVoice : public Voice {
public:
    explicit SapiVoice(ISpVoice* voice) : voice_(voice) {}
    ~SapiVoice() override {
        voice_->Speak(nullptr, SPF_PURGEBEFORESPEAK, nullptr);
        voice_->Release();
        CoUninitialize();
    }

    bool Say(const std::vector<std::string>& utf8Pieces, const std::string& language,
             std::string& problem) override {
        if (language != language_) {
            language_ = language;
            bool any = false;
            if (ISpObjectToken* token = FindVoice(language, any)) {
                voice_->SetVoice(token);
                token->Release();
            } else {
                problem = any ? "no voice for the language '" + language +
                                    "'; the system's default voice speaks instead"
                              : "cannot speak: no voice installed; the game plays on";
            }
        }
        DWORD flags = SPF_ASYNC | SPF_IS_NOT_XML | SPF_PURGEBEFORESPEAK;
        for (const std::string& piece : utf8Pieces) {
            const HRESULT result = voice_->Speak(WideFromUtf8(piece).c_str(), flags, nullptr);
            if (FAILED(result)) {
                // Silence is what the player must know, more than which voice was missing.
                problem =
                    "cannot speak: SAPI " +
                    std::string(result == E_NOTIMPL ? "cannot speak here" : "would not speak") +
                    " (" + HresultText(result) + "); the game plays on";
                return false;
            }
            flags &= ~static_cast<DWORD>(SPF_PURGEBEFORESPEAK);
        }
        return true;
    }

    ServiceLineState Progress() override {
        return voice_->WaitUntilDone(0) == S_OK ? ServiceLineState::kDone
                                                : ServiceLineState::kSpeaking;
    }

private:
    ISpVoice* voice_;
    std::string language_;
};

std::unique_ptr<Voice> OpenSapi(std::string& problem) {
    const HRESULT started = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (FAILED(started)) {
        problem = "cannot speak: no speech service (COM: " + HresultText(started) +
                  "); the game plays on";
        return nullptr;
    }
    ISpVoice* voice = nullptr;
    const HRESULT made = CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, __uuidof(ISpVoice),
                                          reinterpret_cast<void**>(&voice));
    if (FAILED(made)) {
        problem =
            "cannot speak: no speech service (SAPI: " + HresultText(made) + "); the game plays on";
        CoUninitialize();
        return nullptr;
    }
    return std::make_unique<SapiVoice>(voice);
}

}  // namespace

std::unique_ptr<Voice> OpenSystemVoice(std::string& problem) {
    return OpenSapi(problem);
}
