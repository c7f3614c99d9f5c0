/*
 * Moves the whole store between memory and one file. Saving turns the model into JSON and
 * enciphers it; loading strips a byte order mark, deciphers and parses. Exceptions from these
 * steps are logged and end as an empty store or false.
 */
#include "core/config/ConfigFileIO.h"

#include "core/config/AesEncryptionHelper.h"
#include "core/util/JsonExtensions.h"
#include "core/util/PelvantoLogger.h"
#include "platform/async/Log.h"
#include "platform/storage/Files.h"

namespace Com::Pelvanto::Nyra::Util::Config {

using namespace Revizidur::JsonHelper;

namespace {

constexpr std::string_view ConfigFileName = "Config.data";

// The mark is three bytes long and no part of the Base64 text, so it has to go before decoding.
std::string_view WithoutByteOrderMark(std::string_view text) {
    constexpr std::string_view Mark = "\xEF\xBB\xBF";
    return text.starts_with(Mark) ? text.substr(Mark.size()) : text;
}

} // namespace

ConfigFileIO::ConfigFileIO(const std::filesystem::path& dataFolder) : file(dataFolder / "Data" / ConfigFileName) {}

ConfigModel ConfigFileIO::LoadFromFile() const {
    Files::RemoveDrafts(file);
    try {
        const auto text = Files::ReadIfPresent(file);
        if (!text) {
            return CreateDefault();
        }
        return JsonExtensions::ParseJson<ConfigModel>(AesEncryptionHelper::Decrypt(WithoutByteOrderMark(*text)));
    } catch (const std::exception& failure) {
        PelvantoLogger::LogWarning(std::string("Failed to load configuration: ") + failure.what());
        // Guarded because this handler lies outside the try block, which would not catch a failing
        // move.
        Log::Guarded([this] { Files::MoveAside(file); });
        return {};
    }
}

bool ConfigFileIO::Save(const ConfigModel& config) const {
    try {
        Files::Write(file, AesEncryptionHelper::Encrypt(JsonExtensions::ToJson(config)));
        return true;
    } catch (const std::exception& failure) {
        PelvantoLogger::LogError(std::string("Failed to save configuration: ") + failure.what());
        return false;
    }
}

ConfigModel ConfigFileIO::CreateDefault() const {
    ConfigModel config;
    // The result is ignored: if the write fails, the caller still gets a usable empty store.
    Save(config);
    return config;
}

} // namespace Com::Pelvanto::Nyra::Util::Config
