#pragma once
// The desktop's analytics service: every record is appended as one JSON line
// (AnalyticsJson) to a file in the game's data folder and nothing is sent
// anywhere. When a line would take the file past MaxBytes, the file becomes
// "<file>.1" (replacing the older one) and a new file begins, so the two
// together never hold much more than twice MaxBytes. A file that cannot be
// written is logged once; the game plays on.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>

#include "persistence/mapper/DateTime.h"
#include "services/IAnalyticsService.h"

namespace Crosswords {

class JsonLinesAnalyticsService final : public IAnalyticsService {
public:
    static constexpr std::string_view FileName = "analytics.jsonl";
    static constexpr std::size_t DefaultMaxBytes = 512 * 1024;

    explicit JsonLinesAnalyticsService(std::filesystem::path file, std::size_t maxBytes = DefaultMaxBytes,
                                       std::function<Engine::DateTime()> utcNow = &Engine::DateTime::UtcNow);

    std::string_view Name() const override { return "JsonLinesAnalytics"; }
    std::string_view LoginEventName() const override { return "login"; }
    void Report(const AnalyticsRecord& record) override;

    const std::filesystem::path& File() const { return _file; }
    // The rotated file's path: "<file>.1".
    static std::filesystem::path RotatedFile(const std::filesystem::path& file);
    // Writes the rotated file, then the current one, to `out` (what --dump-analytics shows).
    static void Dump(const std::filesystem::path& file, std::ostream& out);

private:
    std::filesystem::path _file;
    std::size_t _maxBytes;
    std::function<Engine::DateTime()> _utcNow;
    bool _reportedFailure = false;
};

}  // namespace Crosswords
