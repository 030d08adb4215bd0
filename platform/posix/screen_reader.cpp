// Whether a screen reader runs on a Linux desktop: the accessibility bus says so in its
// ScreenReaderEnabled status, which Orca sets, asked over the session bus. No session bus, or
// no accessibility bus on it, means no screen reader; nothing is started to answer.
#include "platform/system/screen_reader.h"

#include <dbus/dbus.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

constexpr int kAnswerTimeoutMs = 1000;

std::string SessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        return address;
    }
    // Where systemd keeps the session bus when the variable is not passed on.
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || runtime[0] != '/') {
        return "";
    }
    const std::string socket = std::string(runtime) + "/bus";
    struct stat status {};
    return stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode) ? "unix:path=" + socket
                                                                          : "";
}

bool AskBus(DBusConnection* bus) {
    DBusMessage* call = dbus_message_new_method_call("org.a11y.Bus", "/org/a11y/bus",
                                                     "org.freedesktop.DBus.Properties", "Get");
    if (call == nullptr) {
        return false;
    }
    // Only a bus already running answers: asking must not start one.
    dbus_message_set_auto_start(call, FALSE);
    const char* interface = "org.a11y.Status";
    const char* property = "ScreenReaderEnabled";
    dbus_message_append_args(call, DBUS_TYPE_STRING, &interface, DBUS_TYPE_STRING, &property,
                             DBUS_TYPE_INVALID);
    DBusError error;
    dbus_error_init(&error);
    DBusMessage* reply =
        dbus_connection_send_with_reply_and_block(bus, call, kAnswerTimeoutMs, &error);
    dbus_message_unref(call);
    dbus_error_free(&error);
    if (reply == nullptr) {
        return false;
    }
    bool enabled = false;
    DBusMessageIter answer;
    DBusMessageIter variant;
    if (dbus_message_iter_init(reply, &answer) &&
        dbus_message_iter_get_arg_type(&answer) == DBUS_TYPE_VARIANT) {
        dbus_message_iter_recurse(&answer, &variant);
        if (dbus_message_iter_get_arg_type(&variant) == DBUS_TYPE_BOOLEAN) {
            dbus_bool_t value = FALSE;
            dbus_message_iter_get_basic(&variant, &value);
            enabled = value != FALSE;
        }
    }
    dbus_message_unref(reply);
    return enabled;
}

}  // namespace

bool ScreenReaderRunning() {
    const std::string address = SessionBusAddress();
    if (address.empty()) {
        return false;
    }
    DBusError error;
    dbus_error_init(&error);
    // A connection of our own: SDL may be using the shared one on the game's thread.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    if (bus == nullptr) {
        dbus_error_free(&error);
        return false;
    }
    dbus_connection_set_exit_on_disconnect(bus, FALSE);
    const bool enabled = dbus_bus_register(bus, &error) && AskBus(bus);
    dbus_error_free(&error);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return enabled;
}
