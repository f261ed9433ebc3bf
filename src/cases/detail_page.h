#pragma once

#include "cases/rows/page.h"
#include "editor/editor.h"

namespace orvela {

/// What a detail page of valuation records holds, and so what it shows and what it adds.
enum class Subject { ForestStand, LandItem, NonForestStand };

/// How an editor starts the records that its pages append: from nothing, or from the current one.
struct RecordStarts {
    std::function<Record(Subject subject, const std::string& ico)> fresh;
    std::function<Record(const Record& source, Subject subject)> carriedOver;
};

/// A page of the records of one subject, laid out by `blocks`.
DetailPage pageOf(OpenCase& opened, const RecordStarts& starts, const QString& caption,
                  Item (*blocks)(const Page&), Subject subject, bool enabled);

} // namespace orvela
