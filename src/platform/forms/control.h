#pragma once

class QKeyEvent;

namespace orvela {

/// What a form expects of the widgets that show or take values. The form calls all three guarded.
class Control {
public:
    virtual ~Control() = default;

    /// Shows the present value.
    virtual void refresh() {}

    /// Stores and checks what was typed. False keeps the cursor here.
    virtual bool leave() { return true; }

    /// Offered every key while it has the focus, before the form reads it as Tab, Enter or Esc.
    virtual bool handleKey(const QKeyEvent&) { return false; }
};

} // namespace orvela
