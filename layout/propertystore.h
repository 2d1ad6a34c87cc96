#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>
#include <utility>

// The stored description of a control's settings: "name = value" lines, one setting a
// line, read from a file or a resource and written to a file. Values are kept as their
// text and converted to a setting's type when read, so a bad value is found and reported
// at the setting it belongs to. Settings are Boolean (written "True" / "False"; a number
// reads as True unless it is 0), 32-bit whole numbers, numbers with a fraction, or text.
class PropertyStore
{
public:
    // The value under key in the type of defaultValue; defaultValue when the key is
    // missing, or when its text does not convert (then *problem, if given, says why).
    QVariant read(const QString &key, const QVariant &defaultValue,
                  QString *problem = nullptr) const;

    // Stores value under key, or removes the key when value equals defaultValue.
    void write(const QString &key, const QVariant &value, const QVariant &defaultValue);

    // Stores value under key whatever it is.
    void write(const QString &key, const QVariant &value);

    bool contains(const QString &key) const;
    // The stored keys in the order they were first stored.
    QStringList keys() const;
    bool isEmpty() const { return m_entries.isEmpty(); }

    // The description as text, one "name = value" line per stored key.
    QString toText() const;

    // The store described by text; lines that are not "name = value" (blank lines and
    // lines starting with "#" are allowed) are added to *problems and left out.
    static PropertyStore fromText(const QString &text, QStringList *problems = nullptr);

    // The store described by the file or resource at path, or nothing when it cannot be
    // read (the reason goes to *problems, as do the line problems of fromText).
    static std::optional<PropertyStore> load(const QString &path, QStringList *problems = nullptr);

    // Writes the description to path in one step; false, with *error set, when it fails.
    bool save(const QString &path, QString *error = nullptr) const;

    // How a value is written in a description: "True"/"False", plain decimal numbers.
    static QString textOf(const QVariant &value);

private:
    qsizetype indexOf(const QString &key) const;

    QList<std::pair<QString, QString>> m_entries;
};
