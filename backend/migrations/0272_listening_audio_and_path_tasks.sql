-- The listening audio and the learning path's listen-or-read tasks.
--
-- Audio files live in the public storage bucket "horen" (readable by every session, written by no
-- client). The public address of the bucket's objects is kept in ic.depo_ayarlari, which the seed
-- sets for a local backend (file://<storage root>) and an operator sets for a hosted project
-- ("https://<project>.supabase.co/storage/v1/object/public"); the task procedure hands out full
-- addresses from it.

insert into storage.buckets (id, name, public, file_size_limit, allowed_mime_types)
values ('horen', 'horen', true, 2097152, array['audio/ogg'])
on conflict (id) do nothing;

create policy horen_okuma on storage.objects
  for select to anon, authenticated using (bucket_id = 'horen');

create table ic.depo_ayarlari (
  id boolean primary key default true check (id),
  genel_url text
);
insert into ic.depo_ayarlari default values;
revoke all on ic.depo_ayarlari from public, anon, authenticated;

-- The public address of an object of the bucket, or null without a path or configuration.
create function ic.horen_ses_adresi(p_yol text) returns text
language sql stable security definer set search_path = pg_catalog, public as $$
  select case when coalesce(p_yol, '') = '' or coalesce(a.genel_url, '') = '' then null
              else rtrim(a.genel_url, '/') || '/horen/' || p_yol end
    from ic.depo_ayarlari a
$$;
revoke all on function ic.horen_ses_adresi(text) from public, anon, authenticated;

-- The task of the category placed p_kategori_sira: listening unless p_tip is 'lesen'. Its questions
-- as {soru, tip ("mcq" or "dy"), secenekler, dogru}: the right option's text for a choice, "d" or
-- "y" for true or false. Null when the category has no task. A guest gets only the title open to
-- guests; any other is refused as "kilitli".
create function public.horen_lesen_icerik_getir(p_tip text, p_kategori_sira integer) returns jsonb
language plpgsql stable security definer set search_path = pg_catalog, public as $$
declare
  v_id integer;
  b hoeren_basliklari;
  m lesen_metinleri;
begin
  if auth.uid() is null then
    raise exception 'not_authenticated: no user is signed in' using errcode = '42501';
  end if;
  if p_tip = 'lesen' then
    select x.id into v_id from lesen_metinleri x join lesen_kategorileri k on k.id = x.kategori_id
     where k.sira = p_kategori_sira order by x.gorev desc, x.sira, x.id limit 1;
    if v_id is null then
      return null;
    end if;
    perform ic.hoeren_lesen_erisim('lesen', v_id, false);
    select * into m from lesen_metinleri where id = v_id;
    return jsonb_build_object(
      'baslik', m.baslik, 'metin', m.metin,
      'sorular', coalesce((
        select jsonb_agg(s.soru order by s.n)
          from (select n, jsonb_build_object('soru', e ->> 'frage', 'tip', 'dy', 'secenekler', '[]'::jsonb,
                                             'dogru', case when e ->> 'antwort' = 'ja' then 'd' else 'y' end) as soru
                  from jsonb_array_elements(m.quiz_ja_nein) with ordinality as t(e, n)
                union all
                select 1000 + n, jsonb_build_object('soru', e ->> 'frage', 'tip', 'mcq',
                                                    'secenekler', e -> 'optionen', 'dogru', e ->> 'antwort')
                  from jsonb_array_elements(m.quiz_mc) with ordinality as t(e, n)) s), '[]'::jsonb));
  end if;

  select x.id into v_id from hoeren_basliklari x join hoeren_kategorileri k on k.id = x.kategori_id
   where k.sira = p_kategori_sira order by x.gorev desc, x.sira, x.id limit 1;
  if v_id is null then
    return null;
  end if;
  perform ic.hoeren_lesen_erisim('hoeren', v_id, false);
  select * into b from hoeren_basliklari where id = v_id;
  return jsonb_build_object(
    'baslik', b.baslik, 'transkript', b.temiz_metin, 'ses_yolu', ic.horen_ses_adresi(b.ses_yolu),
    'sorular', coalesce((
      select jsonb_agg(s.soru order by s.n)
        from (select n, jsonb_build_object('soru', e ->> 'frage', 'tip', 'dy', 'secenekler', '[]'::jsonb,
                                           'dogru', case when e ->> 'antwort' = 'richtig' then 'd' else 'y' end) as soru
                from jsonb_array_elements(b.quiz_rf) with ordinality as t(e, n)
              union all
              -- A choice answered by a letter names its option ("A" the first).
              select 1000 + n, jsonb_build_object(
                       'soru', e ->> 'frage', 'tip', 'mcq', 'secenekler', e -> 'optionen',
                       'dogru', case when length(e ->> 'antwort') = 1
                                      and ascii(upper(e ->> 'antwort')) - 65
                                          between 0 and jsonb_array_length(e -> 'optionen') - 1
                                     then e -> 'optionen' ->> (ascii(upper(e ->> 'antwort')) - 65)
                                     else e ->> 'antwort' end)
                from jsonb_array_elements(b.quiz_mc) with ordinality as t(e, n)) s), '[]'::jsonb));
end
$$;

revoke all on function public.horen_lesen_icerik_getir(text, integer) from public, anon, authenticated;
grant execute on function public.horen_lesen_icerik_getir(text, integer) to authenticated;
