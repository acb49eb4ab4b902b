// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QStringList>
#include <QWidget>

class QLineEdit;
class QScrollArea;
class QStackedLayout;
class QVBoxLayout;

namespace engine {
class ExclusionStorage;
}

namespace views {

class RetroButton;

// The editor of the exclusion patterns both the settings tab and the sheet
// show: the patterns (or an empty state), a rule, and the input row. The
// shown list is a copy: adding and removing update it at once and queue the
// write to the store, which stays the only lasting form.
class ExclusionEditor : public QWidget {
    Q_OBJECT
public:
    // The tab shows its empty state on a tile and its rows on a surface; the
    // sheet shows a larger bare symbol and plain rows.
    enum class Style { tab, sheet };

    ExclusionEditor(engine::ExclusionStorage &storage, Style style, QWidget *parent = nullptr);

    // Replaces the shown list with the stored patterns, sorted by code point.
    void loadExclusions();
    // Adds the typed text, trimmed; nothing when it is blank.
    void addPattern();
    // Removes every shown row equal to `pattern` and the stored pattern.
    void removePattern(const QString &pattern);

    // Whether Return in the pattern field adds the pattern (off: Return does nothing).
    void setReturnAdds(bool adds) { returnAdds_ = adds; }

    QStringList exclusions() const { return exclusions_; }
    QString newPattern() const;

signals:
    // The stored patterns have been read and are shown.
    void loaded();

private:
    void showExclusions();
    void updateAddEnabled();

    engine::ExclusionStorage &storage_;
    Style style_;
    QStringList exclusions_;
    QStackedLayout *area_;
    QScrollArea *scroll_;
    QWidget *rows_;
    QVBoxLayout *rowsLayout_;
    QWidget *empty_;
    QLineEdit *field_;
    RetroButton *add_;
    bool returnAdds_ = false;
};

} // namespace views
