#pragma once

#include "core/util/Prelude.h"

#include <string>

namespace Revizidur::LanguageSystem {
class ILanguageController;
}

/// Numbers as the player reads them.
namespace Com::Pelvanto::Nyra::LanguageSystem::NumberExtension {

using Revizidur::LanguageSystem::ILanguageController;

/// 12345 is "12,345". Exact up to 16,777,216.
std::string FormatInt(int value);
std::string FormatFloat(float value, int digits = 1);
/// 0.456 is "45.6%".
std::string FormatFloat01(float value, int digits = 1);

/// 1500000 is "1.5M", with the suffix of the current language.
std::string FormatFloatShortened(float value, const ILanguageController& language, int digits = 1,
                                 float thousandLimit = 10000);
/// The same, with no decimals below the limit.
std::string FormatIntShortened(int value, const ILanguageController& language, int thousandLimit = 10000,
                               int digits = 0);

} // namespace Com::Pelvanto::Nyra::LanguageSystem::NumberExtension
