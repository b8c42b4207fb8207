/*
 * Asks the desktop portal over D-Bus whether a dark look is wanted. PrefersDark opens its own
 * connection to the session bus and calls ReadSetting for the freedesktop setting, then for
 * GNOME's if the first gave no number. ReadSetting blocks for the reply, and Unwrap strips the
 * variants around the value. Failures along the way end in the light look, with a log line rather
 * than an error for the caller.
 */
#include "platform/sdl/DesktopAppearance.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "platform/core/Log.h"

namespace Engine {
namespace {

// The innermost value of the portal's answer (a variant, perhaps in a variant).
DBusMessageIter Unwrap(DBusMessageIter iter) {
    // Loops instead of unwrapping once, because the number of nested variants can differ between
    // replies.
    while (dbus_message_iter_get_arg_type(&iter) == DBUS_TYPE_VARIANT) {
        DBusMessageIter inner;
        dbus_message_iter_recurse(&iter, &inner);
        iter = inner;
    }
    return iter;
}

// At most one field is set. Both stay empty when the reply holds a value of another type, which
// PrefersDark treats like no answer.
struct Answer {
    std::optional<std::uint32_t> Number;
    std::optional<std::string> Text;
};

// Settings.Read(namespace, key) on the portal; nothing when there is no answer.
std::optional<Answer> ReadSetting(DBusConnection* bus, const char* name, const char* key) {
    DBusMessage* call = dbus_message_new_method_call("org.freedesktop.portal.Desktop", "/org/freedesktop/portal/desktop",
                                                     "org.freedesktop.portal.Settings", "Read");
    if (call == nullptr) return std::nullopt;
    dbus_message_append_args(call, DBUS_TYPE_STRING, &name, DBUS_TYPE_STRING, &key, DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    // Blocks for up to TimeoutMilliseconds. With both settings tried and neither answered, the two
    // waits add up to about 500 ms. An error reply also comes back as null, with `error` filled.
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, call, DesktopAppearance::TimeoutMilliseconds, &error);
    dbus_message_unref(call);
    if (reply == nullptr) {
        dbus_error_free(&error);
        return std::nullopt;
    }
    std::optional<Answer> answer;
    DBusMessageIter iter;
    if (dbus_message_iter_init(reply, &iter)) {
        DBusMessageIter value = Unwrap(iter);
        answer.emplace();
        if (dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_UINT32) {
            dbus_uint32_t number = 0;
            dbus_message_iter_get_basic(&value, &number);
            answer->Number = number;
        } else if (dbus_message_iter_get_arg_type(&value) == DBUS_TYPE_STRING) {
            const char* text = nullptr;
            dbus_message_iter_get_basic(&value, &text);
            // The text belongs to the reply message, so it is copied before the reply is released
            // below.
            if (text != nullptr) answer->Text = text;
        }
    }
    dbus_message_unref(reply);
    return answer;
}

}  // namespace

bool DesktopAppearance::PrefersDark() {
    // Without a session bus address, connecting would try to start a bus of its own: stay light.
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (address == nullptr || *address == '\0') {
        Log::Info("DesktopAppearance. No session bus; the light look is used.");
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    // A private connection, because libdbus forbids closing a shared one, which other code in the
    // process may be using.
    DBusConnection* bus = dbus_bus_get_private(DBUS_BUS_SESSION, &error);
    if (bus == nullptr) {
        Log::Info(std::string("DesktopAppearance. The session bus cannot be reached (") +
                  (error.message ? error.message : "no reason given") + "); the light look is used.");
        dbus_error_free(&error);
        return false;
    }
    // Connections from dbus_bus_get_private end the process on disconnect by default; without this
    // line a lost bus could take the game down.
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    bool dark = false;
    // A number settles the matter even when it is not 1: a 0 means light, and GNOME's setting is
    // not asked.
    if (auto scheme = ReadSetting(bus, "org.freedesktop.appearance", "color-scheme"); scheme && scheme->Number) {
        dark = *scheme->Number == 1;
    } else if (auto gnome = ReadSetting(bus, "org.gnome.desktop.interface", "color-scheme"); gnome && gnome->Text) {
        dark = *gnome->Text == "prefer-dark";
    } else {
        Log::Info("DesktopAppearance. The desktop portal gives no colour scheme; the light look is used.");
    }
    // A private connection must be closed before its last reference is dropped.
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return dark;
}

}  // namespace Engine
