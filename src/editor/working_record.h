#pragma once

#include "editor/current_record.h"
#include "platform/forms/messages.h"
#include "platform/tables/records.h"

namespace orvela {

/// What an editor does to a record before it writes it.
template <class R>
struct Valuation {
    std::function<void(R&)> afterInput;
    std::function<void(R&)> afterMove;
    std::function<void(R&)> whenShown;
    std::function<void(R&)> recomputed = {}; ///< by "Přepočti"; without it, as after a move
};

/// Whether an accepted box has the record valued before it is written, or only stores what was typed.
enum class Leaving { Values, Stores };

/// The current record as a struct that boxes are bound to. What is typed stays in this copy until it has been
/// accepted and valued; then inputs and results reach the file in one write, so they agree at any moment.
template <class R>
class WorkingRecord : public CurrentRecord {
public:
    /// Checks a value that is already in the record, and sets what follows from it.
    using Rule = std::function<Verdict(R&)>;

    WorkingRecord(Table& table, Filter counted, Valuation<R> valuation,
                  CountsDeleted deleted = CountsDeleted::No)
        : CurrentRecord(table, std::move(counted), deleted), records_(table), valuation_(std::move(valuation))
    {
        WorkingRecord::load();
    }

    /// None while no record is current.
    std::optional<R> record;

    /// The record as the file holds it, which is how it was when the box was entered.
    const R& stored() const { return stored_; }

    /// Runs the rule, if there is one; unless that refuses, values the record, if asked to, and writes it.
    Verdict apply(const Rule& rule = {}, Leaving leaving = Leaving::Values)
    {
        const bool untouched = *record == stored_;
        const Verdict verdict = rule ? rule(*record) : accept();
        try {
            if (verdict.accepted)
                save(leaving == Leaving::Values ? valuation_.afterInput : nothing);
            return verdict;
        } catch (const FileFailure&) {
            throw;
        } catch (const Failure& tooWide) {
            // Where the fault was in the record already, the user must be free to go and look for it.
            if (!untouched)
                return refuse(tooWide.message());
            load();
            return warn(tooWide.message());
        }
    }

    void add(const R& added)
    {
        append([&](int row) { records_.write(cursor().table(), row, added); });
    }

    void load() override
    {
        const auto row = cursor().current();
        stored_ = row ? records_.read(*row) : R();
        record = row ? std::optional(stored_) : std::nullopt;
    }

    void show() override { save(valuation_.whenShown); }
    void revalue() override { save(valuation_.afterMove); }
    void recompute() override { save(valuation_.recomputed ? valuation_.recomputed : valuation_.afterMove); }

private:
    void save(const std::function<void(R&)>& value)
    {
        if (!isEditable())
            return;
        R valued = *record;
        value(valued);
        if (valued != stored_)
            write([&](int row) { records_.write(cursor().table(), row, valued); });
        load();
    }

    static void nothing(R&) {}

    Records<R> records_;
    Valuation<R> valuation_;
    R stored_;
};

} // namespace orvela
