// What the settings store hands back, any length and any characters, NULs and all, through the
// start-up load into the boxes and the profile's own settings.
#include "app/form/profile_form.h"
#include "app/form/remembered_inputs.h"
#include "fuzz/fuzz_input.h"
#include "testing/map_field_texts.h"

#include <map>
#include <string>

using namespace tarnwick;

namespace {

// Hands back the fuzzer's texts in the order they are asked for; some cannot be read at all.
class FuzzStore : public SettingsStore {
public:
    explicit FuzzStore(tarnwick::fuzz::FuzzInput& input) : input_(input) {}
    bool Save(const std::wstring&, const std::wstring& section, const std::wstring& key,
              const std::wstring& value) override {
        saved[section + L"/" + key] = value;
        return true;
    }
    std::optional<std::wstring> Load(const std::wstring&, const std::wstring&,
                                     const std::wstring&) override {
        if (input_.Byte() % 8 == 0)
            return std::nullopt;
        std::wstring text = input_.Text();
        if (input_.Byte() % 2 == 0)
            text.push_back(L'\0'); // a NUL inside what the store gives
        return text;
    }
    std::map<std::wstring, std::wstring> saved;

private:
    tarnwick::fuzz::FuzzInput& input_;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tarnwick::fuzz::FuzzInput input(data, size);
    const wchar_t separator = input.Separator();
    FuzzStore store(input);
    MapFieldTexts texts;
    RememberedInputs inputs(texts, store, separator);
    inputs.LoadInputs([&](Field field, const std::wstring& text) {
        texts.SetText(field, text);
        inputs.InputChanged(field);
    });
    // Each input shows what was loaded, and what is stored back is what it shows.
    for (const auto& [key, field] : {std::pair{L"altitudenow", Field::txtAltitudeNow},
                                     {L"altitudetarget", Field::txtAltitudeTarget},
                                     {L"speed", Field::txtSpeed},
                                     {L"milesremaining", Field::txtMilesRemaining}}) {
        const auto stored = store.saved.find(std::wstring(L"lastsettings/") + key);
        if (stored != store.saved.end())
            Check(stored->second == texts.Text(field));
    }
    const ProfileSettings settings = LoadProfileSettings(store, separator);
    ProfileFromFields(texts, settings.pathAngle, separator);
    Check(!settings.followPeriod.empty() && !settings.pathAngle.empty());
    return 0;
}
