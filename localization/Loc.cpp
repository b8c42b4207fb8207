/*
 * Asks the localization service for a term's text on every call, caching nothing.
 */
#include "localization/Loc.h"

#include "platform/localization/Localization.h"

namespace Assets::Scripts::Localization {

std::string Loc::Get(std::string_view term) { return Engine::Localization::Translate(term); }

}  // namespace Assets::Scripts::Localization
