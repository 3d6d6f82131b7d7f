"""Checks the site server: paths stay in the site, encodings follow the browser, types are right."""
import http.client
import os
import sys
import tempfile
import threading
import unittest

sys.path.insert(0, os.path.dirname(__file__))
import web_server  # noqa: E402


class WebServerTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.site = os.path.join(cls.tmp.name, "site")
        os.makedirs(os.path.join(cls.site, "sub"))
        files = {"index.html": b"<p>page", "game.wasm": b"\0asm", "game.wasm.br": b"BR",
                 "game.wasm.gz": b"GZ", "sub/a.js": b"js", "sub/a.js.gz": b"JSGZ"}
        for name, data in files.items():
            with open(os.path.join(cls.site, name), "wb") as f:
                f.write(data)
        with open(os.path.join(cls.tmp.name, "secret.txt"), "wb") as f:
            f.write(b"secret")
        os.symlink(os.path.join(cls.tmp.name, "secret.txt"), os.path.join(cls.site, "link.txt"))
        web_server.Handler.site = cls.site
        cls.server = web_server.http.server.ThreadingHTTPServer(("127.0.0.1", 0),
                                                                 web_server.Handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()

    @classmethod
    def tearDownClass(cls):
        cls.server.shutdown()
        cls.server.server_close()
        cls.tmp.cleanup()

    def get(self, path, encoding=None):
        conn = http.client.HTTPConnection("127.0.0.1", self.server.server_address[1])
        conn.putrequest("GET", path, skip_accept_encoding=True)
        if encoding is not None:
            conn.putheader("Accept-Encoding", encoding)
        conn.endheaders()
        response = conn.getresponse()
        body = response.read()
        conn.close()
        return response, body

    def test_the_encoding_follows_what_the_browser_accepts(self):
        cases = [  # Accept-Encoding, body, Content-Encoding
            ("gzip, deflate, br", b"BR", "br"),
            ("gzip", b"GZ", "gzip"),
            ("br;q=0, gzip", b"GZ", "gzip"),
            ("br;q=zero, gzip;q=0.5", b"GZ", "gzip"),
            (None, b"\0asm", None),
            ("identity", b"\0asm", None),
        ]
        for header, body, coding in cases:
            with self.subTest(header=header):
                response, data = self.get("/game.wasm", header)
                self.assertEqual(response.status, 200)
                self.assertEqual(data, body)
                self.assertEqual(response.getheader("Content-Encoding"), coding)
                self.assertEqual(response.getheader("Content-Type"), "application/wasm")
        # Only a gzip copy exists here: a brotli-only browser gets the plain file.
        response, data = self.get("/sub/a.js", "br")
        self.assertEqual((data, response.getheader("Content-Encoding")), (b"js", None))

    def test_the_page_is_the_folder_index_with_its_type(self):
        response, data = self.get("/?from=home", "gzip")
        self.assertEqual(data, b"<p>page")
        self.assertEqual(response.getheader("Content-Type"), "text/html; charset=utf-8")

    def test_paths_outside_the_site_are_not_found(self):
        for path in ["/../secret.txt", "/%2e%2e/secret.txt", "/sub/../../secret.txt",
                     "/link.txt", "/%00index.html", "/missing.js", "/sub/"]:
            with self.subTest(path=path):
                response, data = self.get(path)
                self.assertEqual(response.status, 404)
                self.assertNotIn(b"secret", data)


if __name__ == "__main__":
    unittest.main()
