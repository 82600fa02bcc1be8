/*
 * Translates between the interface's optional values and the record's plain fields, which cannot
 * be empty.
 */
#include "Services/Notifications/AndroidGameNotification.h"

#include <stdexcept>
#include <utility>

AndroidGameNotification::AndroidGameNotification(Record notification, std::optional<int> id,
                                                 std::string deliveredChannel)
    : internalNotification(std::move(notification)), id_(id), deliveredChannel_(std::move(deliveredChannel))
{
}

std::optional<int> AndroidGameNotification::BadgeNumber() const
{
    // A badge of 0 is still a value; only -1 reads as none.
    if (internalNotification.Number == -1) return std::nullopt;
    return internalNotification.Number;
}

void AndroidGameNotification::BadgeNumber(std::optional<int> value)
{
    internalNotification.Number = value.value_or(-1);
}

void AndroidGameNotification::DeliveryTime(std::optional<DateTime> value)
{
    // Checked before the write, so the record keeps its old time when this throws.
    if (!value) throw std::invalid_argument("Value cannot be null. (Parameter 'value')");
    internalNotification.FireTime = *value;
}
