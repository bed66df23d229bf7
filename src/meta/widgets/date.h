#pragma once

#include "engine/core/date_time.h"

namespace zentrail {

/// An instant in UTC, written out field by field.
struct date : DateTime::Fields {
    DateTime UTC() const { return DateTime::From(*this, DateTime::Kind::Utc); }
    DateTime local() const { return UTC().ToLocal(); }
};

}  // namespace zentrail
