/*
 * Appends analytics records to a file as JSON lines and copies them back out. Report opens the
 * file anew on each call, so no handle stays open between records, and both Report and Dump get
 * the older file's name from RotatedFile.
 */
#include "services/JsonLinesAnalyticsService.h"

#include <fstream>
#include <ostream>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "services/AnalyticsJson.h"

namespace Crosswords {

JsonLinesAnalyticsService::JsonLinesAnalyticsService(std::filesystem::path file, std::size_t maxBytes,
                                                     std::function<Engine::DateTime()> utcNow)
    : _file(std::move(file)), _maxBytes(maxBytes), _utcNow(std::move(utcNow)) {}

std::filesystem::path JsonLinesAnalyticsService::RotatedFile(const std::filesystem::path& file) {
    std::filesystem::path rotated = file;
    rotated += ".1";
    return rotated;
}

void JsonLinesAnalyticsService::Report(const AnalyticsRecord& record) {
    const std::string line = AnalyticsJson::Line(record, _utcNow()) + "\n";
    std::error_code error;
    const auto size = std::filesystem::file_size(_file, error);
    // With a limit of 100, a file of 80 bytes still takes a line of 20, while 90 plus 20 rotates
    // first. A missing file sets error and skips the rotation. An empty file is not rotated, so a
    // line longer than the limit is still written.
    if (!error && size > 0 && size + line.size() > _maxBytes) {
        std::filesystem::rename(_file, RotatedFile(_file), error);
        if (error) Engine::Log::Info("JsonLinesAnalytics. Cannot rotate " + _file.string() + ": " + error.message());
    }
    // Opened after the rename, so append mode creates the new file; if the rename failed, the line
    // goes to the end of the old one.
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    out << line;
    out.flush();
    if (!out) {
        if (!_reportedFailure) Engine::Log::Info("JsonLinesAnalytics. Cannot write " + _file.string() + ".");
        _reportedFailure = true;
    }
}

void JsonLinesAnalyticsService::Dump(const std::filesystem::path& file, std::ostream& out) {
    for (const auto& path : {RotatedFile(file), file}) {
        std::ifstream in(path, std::ios::binary);
        if (in) out << in.rdbuf();
    }
}

}  // namespace Crosswords
