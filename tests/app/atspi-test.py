# The desktop program as a screen reader reads it, over AT-SPI (pyatspi), with real X
# input (xdotool): every control in every window and dialog (the Control Panel, Spline
# Details, Enter Point, Help, Curve Color, Function) has a name and a role, and a check
# box its state; the drawing surface's description follows the session through clicks,
# a Draw, Undo and Redo; the Details plots (the Error section's too, after Function…) and
# Explore are described, and a plot's data table opens from the keyboard and closes with
# Escape; a message box's text can be read,
# and the focus goes back to the button that raised it. Run by accessibility.sh, on its
# display and buses:
#   accessibility.sh /usr/bin/python3 atspi-test.py SPLINEPAD
import os
import shutil
import subprocess
import sys
import tempfile
import time

try:
    import pyatspi
except ImportError:
    if os.environ.get('CI') == 'true':
        raise SystemExit('FAIL [atspi]: python3-pyatspi is not installed (scripts/install-deps.sh)')
    print('SKIP [atspi]: python3-pyatspi is not installed', file=sys.stderr)
    sys.exit(77)

TIMEOUT = 20  # seconds for anything to appear
failures = 0


def check(ok, what):
    global failures
    print(f"{'ok' if ok else 'FAIL'} {what}", flush=True)
    if not ok:
        failures += 1


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            value = condition()
        except Exception:  # a node that went away while it was read
            value = None
        if value:
            return value
        time.sleep(0.1)
    raise SystemExit(f"FAIL [atspi]: timed out waiting for {what}")


def nodes(root):
    yield root
    for child in root:
        if child is not None:
            yield from nodes(child)


def find(root, role, name=None, starts=None):
    for n in nodes(root):
        if n.getRoleName() == role and (name is None or n.name == name) and (starts is None or n.name.startswith(starts)):
            return n
    return None


def has(node, state):
    return node.getState().contains(state)


def xdotool(*args):
    subprocess.run(['xdotool', *args], check=True, stdout=subprocess.DEVNULL)


def window_id(title):
    return wait_for(lambda: subprocess.run(['xdotool', 'search', '--name', f'^{title}$'], capture_output=True,
                                           text=True).stdout.split()[0], f'the X window "{title}"')


def keys(title, *names):
    xdotool('windowfocus', '--sync', window_id(title))
    xdotool('key', '--clearmodifiers', *names)


# The toolkit's own containers, which pass the focus on to what they hold, and its scroll
# bars, which it exposes with their role and value but no name.
CONTAINERS = {'filler', 'panel', 'layered pane', 'scroll pane', 'viewport'}
UNNAMED_ALLOWED = CONTAINERS | {'scroll bar'}
CONTROLS = {'push button', 'toggle button', 'check box', 'radio button', 'text', 'entry', 'spin button', 'combo box',
            'slider', 'page tab', 'page tab list', 'menu item', 'check menu item', 'radio menu item', 'list item',
            'canvas', 'chart', 'image'}


def check_controls(window, where):
    unnamed, unknown, count = [], [], 0
    for n in nodes(window):
        role = n.getRoleName()
        if role in ('unknown', 'invalid', ''):
            unknown.append(n.name or '?')
        control = role in CONTROLS or (has(n, pyatspi.STATE_FOCUSABLE) and role not in UNNAMED_ALLOWED)
        if control:
            count += 1
            if not n.name.strip():
                unnamed.append(role)
    check(count > 0 and not unnamed and not unknown,
          f'{where}: all {count} controls have a name and a role (unnamed: {unnamed}, no role: {unknown})')


def main():
    splinepad = sys.argv[1]
    if shutil.which('xdotool') is None:
        if os.environ.get('CI') == 'true':
            raise SystemExit('FAIL [atspi]: xdotool is not installed (scripts/install-deps.sh)')
        print('SKIP [atspi]: xdotool is not installed', file=sys.stderr)
        sys.exit(77)
    state = tempfile.mkdtemp(prefix='splinepad-atspi-')
    env = dict(os.environ, LANG='C', LC_ALL='C', LANGUAGE='', XDG_STATE_HOME=state)
    program = subprocess.Popen([splinepad], env=env)
    try:
        run()
    finally:
        program.terminate()
        program.wait(timeout=10)
        shutil.rmtree(state, ignore_errors=True)
    print(f'atspi: {"FAIL" if failures else "ok"}', flush=True)
    sys.exit(1 if failures else 0)


def run():
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for(lambda: next((a for a in desktop if a is not None and a.name == 'splinepad'
                                 and find(a, 'frame', 'Control Panel')), None), 'splinepad on the AT-SPI bus')
    surface = wait_for(lambda: find(app, 'canvas', 'Drawing surface: press to set a point'), 'the drawing surface')
    panel = find(app, 'frame', 'Control Panel')
    check_controls(panel, 'the Control Panel')
    check(has(surface, pyatspi.STATE_FOCUSABLE), 'the drawing surface takes the focus')

    # The surface's description follows the session: clicks, a Draw, an Undo.
    described = lambda text: wait_for(lambda: surface.description == text and text, f'the description "{text}"')
    check(surface.description == 'No points. No curve is drawn.', f'the surface at start-up: {surface.description}')
    drawing = window_id('Interpolation')
    for col, row in ((50, 250), (250, 125), (450, 250)):
        xdotool('mousemove', '--window', drawing, str(col), str(row), 'click', '1')
    described('3 points: (-4, 0), (0, 3), (4, 0). No curve is drawn.')
    draw = find(panel, 'push button', 'Draw')
    drawn = ('3 points: (-4, 0), (0, 3), (4, 0). A curve is drawn through points 0 to 2. Its highest value is 3 at '
             'x = 0, its lowest 0 at x = -4. It stays on the surface.')
    draw.queryAction().doAction(0)
    described(drawn)
    keys('Control Panel', 'ctrl+z')
    described('3 points: (-4, 0), (0, 3), (4, 0). No curve is drawn.')
    keys('Control Panel', 'ctrl+y')
    described(drawn)
    check(True, "the surface's description follows the clicks, the Draw, Undo and Redo")

    # Spline Details: its controls, a check box's state, the plots and Explore described,
    # and a plot's data table from the keyboard.
    keys('Control Panel', 'F2')
    details = wait_for(lambda: find(app, 'frame', 'Spline Details'), 'the Spline Details window')
    check_controls(details, 'Spline Details')
    box = find(details, 'check box', 'Broken line')
    check(not has(box, pyatspi.STATE_CHECKED), 'an overlay check box starts unchecked')
    box.queryAction().doAction(0)
    wait_for(lambda: has(box, pyatspi.STATE_CHECKED), 'the check box to be checked')
    check(True, "a check box's state follows its click")
    moments = find(details, 'chart', 's″(x), through the moments')
    check(moments is not None and moments.description.startswith(
        's″(x), through the moments: 3 values, x from -4 to 4; the highest 0 at x = -4, the lowest -0.5625 at x = 0'),
        f"the s″ plot is a chart described by its data: {moments and moments.description}")
    explore = find(details, 'canvas', starts='Explore: ')
    check(explore is not None and explore.description.startswith('3 points: (-4, 0), (0, 3), (4, 0). None is moved.'),
          f'Explore is a canvas described by its points: {explore and explore.description}')
    moments.queryComponent().grabFocus()
    wait_for(lambda: has(moments, pyatspi.STATE_FOCUSED), 'the s″ plot to take the focus')
    keys('Spline Details', 'Return')
    table = wait_for(lambda: find(app, 'frame', 's″(x), through the moments: the data') or find(
        app, 'label', 's″(x), through the moments: the data'), "the s″ plot's data table")
    text = next((n.queryText().getText(0, -1) for n in nodes(table) if 'Text' in pyatspi.listInterfaces(n)
                 and '-0.5625' in n.queryText().getText(0, -1)), '')
    check('-0.5625' in text, f"Enter on the plot opens its data as a table that reads out its values ({text!r})")
    xdotool('key', 'Escape')  # the table's window has the focus
    wait_for(lambda: has(moments, pyatspi.STATE_FOCUSED), 'the focus back on the s″ plot')
    check(not has(table, pyatspi.STATE_SHOWING), 'Escape closes the table, the focus back on its plot')

    # A message box: its text read out, the focus back on Draw once it is closed.
    find(panel, 'push button', 'Clear').queryAction().doAction(0)
    described('No points. No curve is drawn.')
    xdotool('windowfocus', '--sync', window_id('Control Panel'))
    draw.queryComponent().grabFocus()
    wait_for(lambda: has(draw, pyatspi.STATE_FOCUSED), 'the Draw button to take the focus')
    xdotool('key', 'space')
    alert = wait_for(lambda: find(app, 'alert'), 'the message box')
    said = [n.name for n in nodes(alert) if n.getRoleName() == 'label' and n.name]
    check(said == ['Set at least two points with the mouse, then press Draw.'],
          f'the message box is an alert whose text can be read: {said}')
    xdotool('key', 'Return')
    wait_for(lambda: find(app, 'alert') is None, 'the message box to close')
    wait_for(lambda: has(draw, pyatspi.STATE_FOCUSED), 'the focus back on Draw')
    check(True, 'the focus is back on Draw after the message box')

    # The other dialogs: Enter Point, Help, Curve Color (Qt's own) and Function, each closed
    # by Escape.
    for key, role, name in (('ctrl+p', 'dialog', 'Enter Point'), ('F1', 'alert', 'splinepad Help'),
                            ('ctrl+k', 'dialog', 'Select Color'), ('ctrl+f', 'dialog', 'Function')):
        keys('Control Panel', key)
        dialog = wait_for(lambda: find(app, role, name), f'the {name} dialog')
        check_controls(dialog, name)
        xdotool('key', 'Escape')
        wait_for(lambda: find(app, role, name) is None, f'the {name} dialog to close')

    # Function… as it opens (Runge's function, 11 equal nodes), taken by Enter: the Details
    # window's Error section plots its errors, charts described by their data as the others.
    keys('Control Panel', 'ctrl+f')
    wait_for(lambda: find(app, 'dialog', 'Function'), 'the Function dialog')
    xdotool('key', 'Return')
    convergence = wait_for(lambda: find(details, 'chart', 'Largest error against n (log–log)'), 'the convergence plot')
    check(convergence.description.startswith('Largest error against n (log–log): ')
          and 'from 4 to 51' in convergence.description,
          f'the convergence plot is a chart described by its data: {convergence.description}')
    check(find(details, 'chart', 's − f of each spline') is not None and find(details, 'chart', 'p − f of the polynomial')
          is not None, "the splines' and the polynomial's errors are charts")


if __name__ == '__main__':
    main()
