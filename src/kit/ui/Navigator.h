#pragma once
// What a main window asks of the run around it: the moves to the other main windows, the
// File menus' Open, About, and the end of the run. The shell implements it; a window knows
// only this interface, never the shell or another main window.
class QWidget;

namespace tavro {

class Navigator {
public:
    virtual ~Navigator() = default;

    // Moves between the main windows. `source` is the window the user is leaving: the
    // channel-map window is hidden, the File Manager and the Installer Menu window are
    // closed with their Switching flag set.
    virtual void Show_File_Manager(QWidget* source) = 0;
    virtual void Show_Installer(QWidget* source) = 0;
    // Refills the channel-map window's lists and labels before showing it. `tab` 0 or 1
    // brings the RF or IP map to the front; -1 keeps the tab shown.
    virtual void Show_Channel_Map(QWidget* source, int tab = -1) = 0;

    // Help > About of every main window.
    virtual void About() = 0;
    // Help > "TAVRO Help" (F1) of every main window: the user guide.
    virtual void Help() = 0;

    // File > Open of every main window: asks for a project file, imports it, and refills the
    // channel-map window. Returns whether a file was chosen (the caller then refreshes its
    // own labels).
    virtual bool Open_Project() = 0;

    // The exit question, run when the channel-map window closes. Returns whether the close
    // may go on; sets Exit_Cancelled.
    virtual bool Exit_Procedure() = 0;
    // Called by the channel-map window once its close went through: the run ends.
    virtual void Channel_Map_Closed() = 0;
    // Closing the File Manager or the Installer Menu window: whether its close may go on. A
    // window closed to hand over (`switching`) simply closes; otherwise the channel-map window
    // is closed first, which asks the exit question, and a refused exit refuses this close.
    virtual bool Close_Main_Window(bool switching) = 0;

protected:
    Navigator() = default;
    Navigator(const Navigator&) = default;
    Navigator& operator=(const Navigator&) = default;
};

} // namespace tavro
