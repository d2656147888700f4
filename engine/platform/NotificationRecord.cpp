/*
 * Holds channels and pending reminders as two JSON arrays and turns them into text and back. Parse
 * filters stored text through the field tables, so the code that later reads "id" or
 * "fireTimeUnix" from an entry can count on the field being there with the right type. PutChannel
 * and AddReminder build entries with those same fields, append them and return the last one, while
 * the oldest entries make room once a cap is reached. Reminders that are due go both on reading
 * and before each new one is added.
 */
#include "platform/NotificationRecord.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <ctime>
#include <limits>
#include <optional>
#include <span>

namespace cv {
namespace {

using nlohmann::json;

/// What a field must hold: a string of at most kMaxFieldBytes, an int, a positive int, a 64-bit
/// count of seconds, a bool, or a vibration pattern (at most kMaxVibrationSteps 64-bit numbers).
enum class Kind { Text, Number, Id, Seconds, Flag, Steps };

struct Field {
    const char* name;
    Kind kind;
};

// These names and kinds must match what PutChannel writes. A field listed here but not written
// makes Parse reject each stored channel; one written but not listed is dropped on the next read
// and counted as unexpected.
constexpr Field kChannelFields[] = {
    {"id", Kind::Text},           {"name", Kind::Text},          {"description", Kind::Text},
    {"importance", Kind::Number}, {"group", Kind::Text},         {"canBypassDnd", Kind::Flag},
    {"canShowBadge", Kind::Flag}, {"enableLights", Kind::Flag},  {"enableVibration", Kind::Flag},
    {"vibrationPattern", Kind::Steps}, {"lockScreenVisibility", Kind::Number},
};

// The counterpart of the entry AddReminder builds. Both forms of the fire time are required, but
// only fireTimeUnix decides when a reminder is due.
constexpr Field kReminderFields[] = {
    {"id", Kind::Id},           {"channel", Kind::Text},         {"title", Kind::Text},
    {"text", Kind::Text},       {"smallIcon", Kind::Text},       {"largeIcon", Kind::Text},
    {"fireTime", Kind::Text},   {"fireTimeUnix", Kind::Seconds}, {"scheduledAtUnix", Kind::Seconds},
};

/// The record nests no deeper than a channel's vibration pattern: the top object (0), its lists (1),
/// their entries (2), a pattern (3).
constexpr int kMaxDepth = 3;

bool IsIntegerIn(const json& value, std::int64_t low, std::int64_t high) {
    if (value.is_number_unsigned()) return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(high);
    // A number written with a fraction, such as 3.0, is a float to the parser and is refused.
    if (!value.is_number_integer()) return false;
    const auto number = value.get<std::int64_t>();
    return number >= low && number <= high;
}

bool Fits(const json& value, Kind kind) {
    constexpr std::int64_t kEarliest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t kLatest = std::numeric_limits<std::int64_t>::max();
    switch (kind) {
        case Kind::Text:
            // The type is tested first because get_ref throws on a value that is not a string. The
            // limit counts bytes, so non-ASCII text reaches it with fewer characters.
            return value.is_string() && value.get_ref<const std::string&>().size() <= NotificationRecord::kMaxFieldBytes;
        case Kind::Number: return IsIntegerIn(value, INT_MIN, INT_MAX);
        case Kind::Id: return IsIntegerIn(value, 1, INT_MAX);
        case Kind::Seconds: return IsIntegerIn(value, kEarliest, kLatest);
        case Kind::Flag: return value.is_boolean();
        case Kind::Steps:
            return value.is_array() && value.size() <= NotificationRecord::kMaxVibrationSteps &&
                   std::all_of(value.begin(), value.end(),
                               [](const json& step) { return IsIntegerIn(step, kEarliest, kLatest); });
    }
    return false;
}

/// The entry with exactly the expected fields, or nullopt when one is missing or of another type.
/// Fields beyond them are left out and counted.
std::optional<json> Checked(const json& entry, std::span<const Field> fields, int& dropped) {
    if (!entry.is_object()) return std::nullopt;
    json kept = json::object();
    for (const Field& field : fields) {
        const auto found = entry.find(field.name);
        if (found == entry.end() || !Fits(*found, field.kind)) return std::nullopt;
        kept[field.name] = *found;
    }
    // With all fields found, kept holds one member per field, so the difference is the number of
    // extra ones: a channel with 13 members against 11 expected adds 2. A rejected entry returns
    // earlier and adds nothing here, since Parse counts it as a whole.
    dropped += static_cast<int>(entry.size() - kept.size());
    return kept;
}

/// Keeps the last `limit` entries (the latest registered or scheduled).
void KeepLast(json& list, std::size_t limit) {
    // With 70 entries and a limit of 64, the first 6 are erased.
    if (list.size() > limit) list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(limit));
}

void PutChannelEntry(json& channels, json entry) {
    // The reference points into entry, so the search for the old channel must be finished before
    // entry is moved into the list.
    const std::string& id = entry["id"].get_ref<const std::string&>();
    channels.erase(std::remove_if(channels.begin(), channels.end(), [&](const json& kept) { return kept["id"] == id; }),
                   channels.end());
    // Appending, rather than overwriting in place, makes a channel registered again the latest, so
    // it is the last to be pushed out by the cap and is what PutChannel finds at the back.
    channels.push_back(std::move(entry));
    KeepLast(channels, NotificationRecord::kMaxChannels);
}

long long UnixSeconds(NotificationRecord::Clock::time_point time) {
    return std::chrono::duration_cast<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// "2026-12-25 15:04:00" in the device's local time.
std::string LocalTimeText(NotificationRecord::Clock::time_point time) {
    const std::time_t t = NotificationRecord::Clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// One above the highest id still kept: after 3 and 7 comes 8, and an empty list starts at 1.
// Adding one to INT_MAX would overflow, so numbering restarts at 1 there.
int NextReminderId(const json& reminders) {
    int last = 0;
    for (const json& reminder : reminders) last = std::max(last, reminder["id"].get<int>());
    return last < INT_MAX ? last + 1 : 1;
}

}  // namespace

// Both start as arrays, not as null, so that an empty record is written with two empty lists, the
// shape Parse accepts.
NotificationRecord::NotificationRecord() : channels_(json::array()), reminders_(json::array()) {}

NotificationRecord NotificationRecord::Parse(std::string_view text, Clock::time_point now, Findings& findings) {
    // Anything nested deeper than a record goes is left out while parsing, so a file of nested lists
    // costs no more memory than its depth.
    const json::parser_callback_t flatten = [&findings](int depth, json::parse_event_t event, json&) {
        const bool opens = event == json::parse_event_t::object_start || event == json::parse_event_t::array_start;
        // A list inside a vibration pattern opens at depth 4: it is left out and counted, while
        // the pattern around it stays. Lists nested further inside are refused too, without being
        // counted again.
        if (opens && depth == kMaxDepth + 1) ++findings.dropped;  // counted once, at the top of what goes
        return !opens || depth <= kMaxDepth;
    };
    NotificationRecord record;
    // The last argument turns exceptions off, so malformed text comes back as a discarded value.
    const json read = json::parse(text, flatten, false);
    if (read.is_discarded() || !read.is_object()) {
        findings.damaged = true;
        return record;
    }
    for (const auto& [key, value] : read.items()) {
        const bool isChannels = key == "channels";
        if ((!isChannels && key != "scheduled") || !value.is_array()) {
            ++findings.dropped;
            continue;
        }
        json& list = isChannels ? record.channels_ : record.reminders_;
        const std::span<const Field> fields = isChannels ? std::span<const Field>(kChannelFields) : kReminderFields;
        for (const json& entry : value) {
            std::optional<json> kept = Checked(entry, fields, findings.dropped);
            if (!kept) continue;
            if (isChannels) PutChannelEntry(list, std::move(*kept));
            else list.push_back(std::move(*kept));
        }
        // The cap must be applied before the count below. Ten channels, one malformed and two
        // sharing an id, leave eight, so two are counted as dropped.
        KeepLast(list, isChannels ? kMaxChannels : kMaxReminders);
        // Entries of the wrong shape, channels named twice and entries beyond the caps.
        findings.dropped += static_cast<int>(value.size() - list.size());
    }
    // Done after the counting, because a reminder that has come due is normal and must not show up
    // in the findings.
    record.DropDue(now);
    return record;
}

const json& NotificationRecord::PutChannel(const NotificationChannel& channel) {
    PutChannelEntry(channels_, {{"id", channel.id},
                                {"name", channel.name},
                                {"description", channel.description},
                                {"importance", channel.importance},
                                {"group", channel.group},
                                {"canBypassDnd", channel.canBypassDnd},
                                {"canShowBadge", channel.canShowBadge},
                                {"enableLights", channel.enableLights},
                                {"enableVibration", channel.enableVibration},
                                {"vibrationPattern", channel.vibrationPattern},
                                {"lockScreenVisibility", static_cast<int>(channel.lockScreenVisibility)}});
    return channels_.back();
}

const json& NotificationRecord::AddReminder(const LocalNotification& notification, const std::string& channelId,
                                            Clock::time_point now) {
    // Must come before the new entry is added: a notification whose time has already passed would
    // otherwise be removed at once, and back() would not be its entry.
    DropDue(now);
    reminders_.push_back({{"id", NextReminderId(reminders_)},
                          {"channel", channelId},
                          {"title", notification.title},
                          {"text", notification.text},
                          {"smallIcon", notification.smallIcon},
                          {"largeIcon", notification.largeIcon},
                          {"fireTime", LocalTimeText(notification.fireTime)},
                          {"fireTimeUnix", UnixSeconds(notification.fireTime)},
                          {"scheduledAtUnix", UnixSeconds(now)}});
    KeepLast(reminders_, kMaxReminders);
    return reminders_.back();
}

std::string NotificationRecord::ToText() const {
    // Invalid UTF-8 is replaced, where the default handler would throw. Object keys come out
    // sorted, so an unchanged record gives the same text each time, which
    // NotificationStandIn::Save relies on.
    return json{{"channels", channels_}, {"scheduled", reminders_}}.dump(-1, ' ', false, json::error_handler_t::replace);
}

// Compares whole seconds, including the current one: at 100.9 seconds, a reminder for 100 goes and
// one for 101 stays.
void NotificationRecord::DropDue(Clock::time_point now) {
    const long long nowUnix = UnixSeconds(now);
    reminders_.erase(std::remove_if(reminders_.begin(), reminders_.end(),
                                    [&](const json& reminder) { return reminder["fireTimeUnix"].get<long long>() <= nowUnix; }),
                     reminders_.end());
}

}  // namespace cv
