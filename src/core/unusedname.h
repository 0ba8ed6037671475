#pragma once

#include <QString>

// A name for a file set aside, such as a damaged file kept for the user to look at:
// the stem itself, else "<stem>-2", "<stem>-3" and on, the first that no file has.
// Empty if a thousand are taken. Files set aside are never replaced or removed.
QString unusedFileName(const QString &stem);
