"""starledger.exe under Wine with a print service that trickles its answers:
each byte would restart a wait of Wine's own, so the program's deadline
(3 s) cuts the spooler's exchange, and the program still ends when the user
says so. Runs alone (RUN_SERIAL): while the cut exchange holds Wine's
spooler it holds it for the prefix's other programs too."""
from harness import GameDirTestCase, keep_only_player, make_sample_game
from printer_fixture import TricklingService, client_env
from wine import session

REPORT_MENU = "0... exit"
PRINTER_OFF = "I/O error ! (printer may be turned off)"


class TricklingSpoolerTest(GameDirTestCase):
    def test_the_printer_check_has_a_deadline(self):
        make_sample_game(self.dir)
        keep_only_player(self.dir, 1)
        trickling = TricklingService()
        self.addCleanup(trickling.close)
        s = session([self.dir], env=client_env(self, trickling.path), timeout=15)
        s.expect(REPORT_MENU)
        s.send("8")
        s.expect(PRINTER_OFF)
        s.expect("Proceed ?")
        s.send("n")
        self.assertEqual(s.wait_exit(15), 0)
