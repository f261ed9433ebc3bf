#pragma once

#include "engine/block_record.h"

#include <QWidget>

#include <optional>

namespace orvela {

/// The shares of the current record's assortments as eleven bars that grow upwards from a common base, with
/// a scale of per cents beside them.
class AssortmentChart : public QWidget {
public:
    explicit AssortmentChart(const std::optional<BlockRecord>& record);

    /// The bars as they are drawn, in pixels; all empty while no record is current.
    std::array<double, assortmentCount> lengths() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int scaleWidth() const;
    int pitch() const;

    const std::optional<BlockRecord>& record_;
};

} // namespace orvela
