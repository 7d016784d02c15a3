#pragma once

#include "core/app_state.h"
#include "platform/controls.h"
#include "platform/drive_mapping.h"
#include "platform/ui_services.h"

#include <memory>
#include <typeindex>
#include <unordered_map>

/**
 * @brief The application context every handler receives: the state record, the model of the window's
 * controls, the user-interface services, where drive C lies, the process-wide decimal separator
 * of the number conversions, and what each subsystem keeps between commands (`part`).
 */
struct App {
    App(UiServices& services, DriveMapping driveMapping, char separator)
        : ui(services), drive(std::move(driveMapping)), DecimalSeparator(separator)
    {
    }
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    AppState state;
    Controls controls;
    UiServices& ui;
    DriveMapping drive;
    /** @brief Starts as the user's locale's decimal point; conversions of edit and table texts set
     * it to ',' and never set it back. */
    char DecimalSeparator;

    /** @brief What subsystem `T` keeps between commands (its type is declared in its folder): made
     * empty on first use, then kept for the life of the context. */
    template <class T> T& part() const
    {
        std::shared_ptr<void>& slot = parts_[std::type_index(typeid(T))];
        if (!slot)
            slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /** @brief A fixed path of the program ("C://VELK//...") on this machine. */
    FilePath path(std::string_view programPath) const { return drive.map(programPath); }

  private:
    // A subsystem's part is as much the context's as the state record; reading it from a const context
    // may make it, empty.
    mutable std::unordered_map<std::type_index, std::shared_ptr<void>> parts_;
};

/** @brief The decimal point of the user's locale (LC_NUMERIC from the environment), '.' for C. */
char localeDecimalSeparator();

/** @brief A new context, zeroed, with the controls as designed (the state is large: it lives on the heap). */
std::unique_ptr<App> makeApp(UiServices& ui, DriveMapping drive, char separator = localeDecimalSeparator());
