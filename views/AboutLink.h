// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "views/RetroButton.h"

namespace views {

// A link of the About sheet: its title as a plain button; a click opens `url`
// in the browser when the text forms a valid URL, and does nothing otherwise.
class AboutLink : public RetroButton {
    Q_OBJECT
public:
    AboutLink(const QString &title, const QString &url, QWidget *parent = nullptr);

    QString url() const { return url_; }

private:
    QString url_;
};

} // namespace views
